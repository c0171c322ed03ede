#pragma once
// A remote-configuration step with defaults made in the test, on a device whose network state the test sets, and
// a loopback server the service fetches from.

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "engine/app/Reachability.h"
#include "engine/core/World.h"
#include "engine/sdk/RemoteConfigService.h"
#include "framework/remoteconfig/CragRemoteConfigController.h"
#include "framework/remoteconfig/RemoteConfigSO.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

class RemoteConfigFixture : public EngineTest {
 protected:
  void SetUp() override {
    engine::Reachability::SetOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
    defaults.sheetData = {
        Row("Interstitial_Ad_Duration", "60"),
        Row("Stage_Prices", R"(["0","5000","15000"])"),
        Row("Stage_Floor_Multipliers", R"(["1.0","0.85"])"),
        Row("Quality_GPU_Exceptions", R"(["Mali-400 MP"])"),
        Row("Stage_Level_JSON", "[[0,1,2],[3,4]]"),
    };
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
  }

  static RemoteConfigVO Row(std::string key, std::string value) {
    RemoteConfigVO row;
    row.keys = std::move(key);
    row.default_Value = std::move(value);
    return row;
  }

  void SetOnline(bool online) {
    engine::Reachability::SetOverride(online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                             : engine::NetworkReachability::NotReachable);
  }

  // The step, awake, with the service fetching from `url` (empty: no URL).
  CragRemoteConfigController* MakeStep(const std::string& url, float timeoutSeconds = 1000.f) {
    engine::RemoteConfigService::DefaultInstance().settings().fetchUrl = url;
    engine::GameObject* object = world().CreateGameObject("RemoteConfig");
    object->SetActive(false);
    auto* step = object->AddComponent<CragRemoteConfigController>();
    step->remoteConfigSO = &defaults;
    step->startupTimeoutSeconds = timeoutSeconds;
    object->SetActive(true);
    return step;
  }

  // Starts the server and waits until it accepts (stopping a server that has not begun its loop would hang).
  void StartServer() {
    server.Start();
    while (!server.server().is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // Runs frames (with real time for the network) until the step is finished; false after 10 s of wall time.
  bool RunUntilFinished(CragRemoteConfigController* step) {
    return PumpUntil(world(), [step] { return step->IsFinished(); });
  }

  RemoteConfigSO defaults;
  LoopbackServer server;
};

}  // namespace crag::testing
