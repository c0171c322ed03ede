#pragma once
// A world with a device the test describes, remote values the test sets, and the default quality levels.

#include <map>
#include <string>

#include "engine/app/SystemInfo.h"
#include "engine/render/QualitySettings.h"
#include "engine/sdk/RemoteConfigService.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

// Every value at or above the default remote ranges' max.
inline engine::SystemInfoFacts TopDevice() {
  engine::SystemInfoFacts facts;
  facts.processorFrequency = 3000;
  facts.processorCount = 8;
  facts.systemMemorySize = 8000;
  facts.graphicsMemorySize = 4000;
  facts.graphicsDeviceName = "Adreno (TM) 740";
  facts.operatingSystem = "Debian GNU/Linux 12";
  return facts;
}

class QualityFixture : public EngineTest {
 protected:
  using Remote = std::map<std::string, std::string>;

  void SetUp() override {
    engine::QualitySettings::Reset();
    engine::SystemInfo::Override(TopDevice());
    SetRemote(DefaultRemote());
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::SystemInfo::ClearOverride();
    engine::QualitySettings::Reset();
  }

  static Remote DefaultRemote() {
    return {{"Quality_MinMax_Specs", R"(["1","3","2","8","2","8","0.5","4"])"},
            {"Quality_Selection_Weight", R"(["0.25","0.25","0.25","0.25"])"},
            {"Quality_GPU_Exceptions", R"(["Mali-400 MP","re:PowerVR SGX 5\\d\\dMP"])"}};
  }

  // The values as the remote-configuration step leaves them once settled.
  static void SetRemote(const Remote& values) {
    (void)engine::RemoteConfigService::DefaultInstance().SetDefaultsAsync(values);
    RemoteConfigController::SetReady(true);
  }

  static void SetDevice(const engine::SystemInfoFacts& facts) { engine::SystemInfo::Override(facts); }
};

}  // namespace crag::testing
