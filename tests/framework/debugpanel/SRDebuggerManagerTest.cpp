/*
 * Exercises the gate that decides whether the debug panel gets initialised. The main test prepares
 * the network state, device model, device file, advertising identifier and analytics state, calls
 * Run, and reads the static IsInitialized. Much of that input is process-wide and outlives a
 * world, so the order of preparation matters and TearDown puts it back. The remaining tests cover
 * reading the device file and looking up the manager instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/app/Reachability.h"
#include "engine/app/SystemInfo.h"
#include "engine/debug/DebugConsole.h"
#include "engine/io/Files.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/JavaBridge.h"
#include "framework/debugpanel/SRDebuggerManager.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using engine::NetworkReachability;

class SRDebuggerManagerTest : public testing::EngineTest {
 protected:
  // These overrides and the flag are static; left in place they would decide the outcome of
  // whichever test runs next.
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
    engine::SystemInfo::ClearOverride();
    AnalyticsSdkInit::loadedAndReady = false;
  }
};

TEST_F(SRDebuggerManagerTest, ThePanelOpensOnlyOnAListedDeveloperDevice) {
  if (!engine::DebugConsole::kPanelBuilt) GTEST_SKIP() << "built without the debug panel";
  // The defaults describe a device that passes every condition. Each case changes at most one of
  // them, so a failing case points at one condition.
  struct Case {
    const char* name;
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    const char* model = "Google Pixel 7";
    bool analyticsReady = true;
    std::optional<std::string> deviceFile = R"(["4d7c-developer", "91aa-tester"])";
    const char* advertisingId = "4d7c-developer";
    bool expected = false;
  };
  // The vendor match respects letter case, so the same model in lower case passes. The unreadable
  // file holds the right identifier as bare text, which is not a JSON array, and so lists nobody.
  const Case cases[] = {
      {.name = "listed device on a local network", .expected = true},
      {.name = "listed device on carrier data", .reachability = NetworkReachability::ViaCarrierDataNetwork,
       .expected = true},
      {.name = "offline", .reachability = NetworkReachability::NotReachable},
      {.name = "excluded vendor", .model = "Xiaomi Redmi Note 8"},
      {.name = "excluded vendor in another letter case", .model = "xiaomi redmi note 8", .expected = true},
      {.name = "analytics not ready", .analyticsReady = false},
      {.name = "no developer device file", .deviceFile = std::nullopt},
      {.name = "unreadable developer device file", .deviceFile = "4d7c-developer"},
      {.name = "identifier not listed", .advertisingId = "ffff-player"},
      {.name = "no advertising identifier", .advertisingId = ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first two cases open the panel and the third expects it closed, so each case needs a
    // fresh start.
    RestartWorld();
    engine::Reachability::SetOverride(c.reachability);
    engine::SystemInfoFacts facts;
    facts.deviceModel = c.model;
    engine::SystemInfo::Override(facts);
    const std::filesystem::path file = dataDir() / "developer_devices.json";
    // A file left by the previous case would still list the device in the case that has none.
    std::filesystem::remove(file);
    if (c.deviceFile) {
      ASSERT_TRUE(engine::WriteFileAtomic(file, *c.deviceFile));
    }
    engine::JavaBridge::Current().SetAdvertisingId(c.advertisingId);

    // The flag starts out true in each case, so with the SDK unavailable it is the SDK's answer
    // that has to keep the panel closed.
    AnalyticsSdkInit::loadedAndReady = true;
    if (!c.analyticsReady) engine::AnalyticsSdk::Current().SetAvailability(engine::DependencyStatus::UnavailableOther);
    world().CreateGameObject("Analytics")->AddComponent<AnalyticsSdkInit>()->InitializeSdk();
    Frames(2);  // the SDK's answer, then its hop to the main thread
    SRDebuggerManager* gate = world().CreateGameObject("Debug")->AddComponent<SRDebuggerManager>();

    EXPECT_FALSE(gate->IsFinished());
    gate->Run();
    // No frame passes between Run and this check: the gate reaches its decision within the call.
    EXPECT_TRUE(gate->IsFinished());
    EXPECT_EQ(SRDebuggerManager::IsInitialized(), c.expected);
    // Offline, the gate has to give up before it asks the platform for the advertising identifier,
    // not merely ignore the answer.
    if (c.reachability == NetworkReachability::NotReachable) {
      const auto& calls = engine::JavaBridge::Current().CallLog();
      EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& call) {
        return call.find("AdvertisingIdClient") != std::string::npos;
      }));
    }
  }
}

TEST_F(SRDebuggerManagerTest, AnUnreadableDeviceFileIsReportedOnce) {
  // Valid JSON, but an object instead of an array of identifiers; it yields an empty list and one
  // warning.
  ASSERT_TRUE(engine::WriteFileAtomic(dataDir() / "developer_devices.json", "{\"ids\": 3}"));
  EXPECT_TRUE(SRDebuggerManager::ReadDeveloperDevices().empty());
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "developer_devices.json"), 1);
}

TEST_F(SRDebuggerManagerTest, InstanceIsNullWithoutAManagerAndFindsOneLater) {
  EXPECT_EQ(SRDebuggerManager::Instance(), nullptr);
  SRDebuggerManager* gate = world().CreateGameObject("Debug")->AddComponent<SRDebuggerManager>();
  // The earlier null must not be remembered: the lookup has to search again once a manager exists.
  EXPECT_EQ(SRDebuggerManager::Instance(), gate);
}

}  // namespace
}  // namespace crag
