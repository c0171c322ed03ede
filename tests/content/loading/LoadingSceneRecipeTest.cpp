/*
 * Boots the registered content from scene 0 and checks that the start-up steps run in one fixed
 * order and hand over to the game scene under different conditions: online, offline, with failing,
 * silent or threaded SDKs, at the privacy gate and with an unfinished purchase. Boot sets the
 * conditions and loads the scene, the tests then move game time or the wall clock, and StepsRun
 * reads the order back from the log. SDK controls must therefore be set before Boot, and a test
 * that starts more than once clears the log between starts. Saved data outlives RestartWorld,
 * which the repeated starts rely on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/app/Reachability.h"
#include "engine/core/World.h"
#include "engine/sdk/AdNetworkSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/time/WallClock.h"
#include "framework/time/TimeManager.h"
#include "framework/loading/CragLoadController.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/remoteconfig/RemoteConfigParameters.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/utility/TimeTracker.h"
#include "services/ads/CragAdController.h"
#include "services/ads/NorvaneAdManager.h"
#include "services/ads/NorvaneAdNetworkAdapter.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "services/network/NetworkController.h"
#include "services/privacy/PrivacyPolicyLoader.h"
#include "engine/sdk/SandboxStore.h"
#include "engine/ui/UIPointerDriver.h"
#include "engine/io/Files.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/store/PurchaseLedger.h"
#include "framework/resources/ResourceType.h"
#include "tests/testkit/EngineTest.h"
#include "tests/testkit/PrivacyGate.h"

namespace crag {
namespace {

// The reachability override and loadedAndReady are static and would outlive the test's world, so
// TearDown resets them for whatever test runs next in the process.
class LoadingSceneRecipeTest : public testing::EngineTest {
 protected:
  // A later start unless told otherwise: the privacy policy was accepted before.
  void Boot(engine::NetworkReachability reachability, bool firstStart = false) {
    // Acceptance and reachability are set before the scene loads, so that the first steps already
    // see them.
    if (!firstStart) testing::AcceptPrivacyPolicyEarlier();
    engine::Reachability::SetOverride(reachability);
    RegisterContent(world());
    world().Scenes().LoadScene(0);
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
  }
  // Rebuilds the step order from the log: of each line that begins with the prefix, the text after
  // the first ": " is kept, so "Start-up step X: Ads" gives "Ads". Steps appear in the order they
  // were logged, and a step logged twice appears twice.
  [[nodiscard]] std::vector<std::string> StepsRun() {
    std::vector<std::string> steps;
    for (const engine::LogLine& line : log().Lines()) {
      const std::string prefix = "Start-up step ";
      // rfind with position 0 can match only at the very start of the line, so the phrase further
      // along in a message is not counted.
      if (line.text.rfind(prefix, 0) == 0) steps.push_back(line.text.substr(line.text.find(": ") + 2));
    }
    return steps;
  }
  [[nodiscard]] bool InGameScene() {
    engine::Scene* active = world().Scenes().GetActiveScene();
    return active && active->name() == "Game";
  }
};

// Compared as a whole vector, so a missing, repeated or swapped step fails as well. A step added
// to start-up has to be added here at its place.
const std::vector<std::string> stepOrder{"NetworkController",    "PrivacyPolicy",
                                         "AnalyticsSdkInit",     "RemoteConfig",
                                         "SocialSdkManager",     "ATTContextController",
                                         "MobileNotificationController", "DebugPanel",
                                         "QualitySettings",      "Ads",
                                         "AnalyticsLogger",      "LoadingController"};

TEST_F(LoadingSceneRecipeTest, OnlineTheStepsRunInOrderThenTheGameSceneTakesOver) {
  Boot(engine::NetworkReachability::ViaLocalAreaNetwork);
  Seconds(1.0);
  EXPECT_FALSE(InGameScene());  // the loading bar is still filling
  Seconds(4.0);
  EXPECT_TRUE(InGameScene());
  EXPECT_EQ(StepsRun(), stepOrder);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);

  // What the game scene relies on came along; the loading screen is gone.
  EXPECT_EQ(world().Find("LoadingCanvas"), nullptr);
  ASSERT_NE(CragLoadController::Instance(), nullptr);
  // Being in the DontDestroyOnLoad scene is what lets the load controller survive the change from
  // the loading scene to the game scene.
  EXPECT_EQ(CragLoadController::Instance()->gameObject()->scene(), world().Scenes().DontDestroyOnLoadScene());
  EXPECT_NE(NetworkController::Instance(), nullptr);
  EXPECT_NE(AnalyticsSdkInit::Instance(), nullptr);
  EXPECT_NE(AnalyticsLogger::Instance(), nullptr);
  EXPECT_NE(TimeManager::Instance(), nullptr);
  EXPECT_NE(TimeTracker::Instance(), nullptr);
  EXPECT_NE(NorvaneResourceManager::Instance(), nullptr);
  EXPECT_NE(CragAdController::Instance(), nullptr);
  EXPECT_NE(NorvaneAdNetworkAdapter::Instance(), nullptr);
  EXPECT_TRUE(NorvaneAdManager::IsAdsInitialized());
  EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::Version), 1);
}

TEST_F(LoadingSceneRecipeTest, AnAdNetworkThatNeverAnswersHoldsStartUpOnlyForItsTimeOut) {
  // Set before Boot, since the ad step asks the network during start-up.
  engine::AdNetworkSdk::Current().testControls().neverInitialize = true;
  Boot(engine::NetworkReachability::ViaLocalAreaNetwork);
  Seconds(12.0);
  EXPECT_TRUE(InGameScene());
  EXPECT_EQ(StepsRun(), stepOrder);
  int adWarnings = 0;
  for (const engine::LogLine& line : log().Lines()) {
    adWarnings += line.text.rfind("Ad network not ready", 0) == 0 ? 1 : 0;
  }
  // Exactly one warning and no error: a silent ad network is reported once and start-up goes on
  // without ads.
  EXPECT_EQ(adWarnings, 1);
  EXPECT_FALSE(NorvaneAdManager::IsAdsInitialized());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(LoadingSceneRecipeTest, OfflineTheGameSceneActivatesWithTheLoadAndTheStepsFollow) {
  Boot(engine::NetworkReachability::NotReachable);
  Seconds(0.1);
  EXPECT_TRUE(InGameScene());
  // Offline the order is turned round: after 0.1 seconds the game scene is active while steps are
  // still outstanding, whereas online it waits for them.
  EXPECT_LT(StepsRun().size(), stepOrder.size());
  Seconds(3.0);
  EXPECT_EQ(StepsRun(), stepOrder);
  EXPECT_EQ(world().Find("LoadingCanvas"), nullptr);
  EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::Version), 1);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(LoadingSceneRecipeTest, InEverySdkModeTheStepsRunInOrderAndTheGameSceneFollowsInBoundedTime) {
  struct Mode {
    const char* name;
    bool fail;
    bool never;
    bool worker;
  };
  const Mode modes[] = {{"the SDKs answer", false, false, false},
                        {"the SDKs fail", true, false, false},
                        {"the SDKs never answer", false, true, false},
                        {"the SDKs answer on worker threads", false, false, true}};
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    // Each mode gets its own world and an empty log, otherwise StepsRun would also return the
    // steps of the mode before.
    RestartWorld();
    log().Clear();
    // With the wall clock held, step time-outs depend on the Advance calls below and not on how
    // fast the machine runs the test.
    world().System<engine::WallClock>().Hold();
    if (mode.fail) engine::AnalyticsSdk::Current().SetAvailability(engine::DependencyStatus::UnavailableMissing);
    engine::SocialSdk::Current().testControls().failNext = mode.fail;
    // Both flags are written in every mode, false included, so nothing set for one mode carries
    // over into the next.
    for (engine::SdkTestControls* controls : {&engine::AnalyticsSdk::Current().testControls(),
                                              &engine::SocialSdk::Current().testControls()}) {
      controls->neverComplete = mode.never;
      controls->workerThread = mode.worker;
    }
    Boot(engine::NetworkReachability::ViaLocalAreaNetwork);
    // Worker answers come in real time: give them a moment; hung SDKs wait for the start-up time-out.
    for (int i = 0; i < 500 && !InGameScene(); ++i) {
      Seconds(0.1);
      if (mode.worker) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (mode.never && i % 60 == 59) world().System<engine::WallClock>().Advance(5.0);
    }
    EXPECT_TRUE(InGameScene());
    Seconds(1.0);
    EXPECT_EQ(StepsRun(), stepOrder);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
    // Two SDKs are kept silent, and each costs one time-out warning. An SDK that fails has still
    // answered, so that mode expects none.
    EXPECT_EQ(log().Count(engine::LogLevel::Warning, "not finished after"), mode.never ? 2 : 0);
    ASSERT_NE(AnalyticsSdkInit::Instance(), nullptr);
    EXPECT_EQ(AnalyticsSdkInit::Instance()->sdkReady, !mode.fail && !mode.never);
  }
}

TEST_F(LoadingSceneRecipeTest, FirstStartWaitsAtThePrivacyGateOnlineOrOfflineUntilAcceptedAndLaterStartsPass) {
  // The gate's own step is in the list while it is still waiting, because a step is logged when it
  // begins and not when it is done.
  const std::vector<std::string> upToTheGate{"NetworkController", "PrivacyPolicy"};
  for (const auto reachability :
       {engine::NetworkReachability::NotReachable, engine::NetworkReachability::ViaLocalAreaNetwork}) {
    const bool online = reachability != engine::NetworkReachability::NotReachable;
    SCOPED_TRACE(online ? "online" : "offline");
    RestartWorld();
    // The restart keeps saved data, so without this the second pass would find the acceptance
    // stored by the first.
    SaveLoadController::DeleteKey(PrivacyPolicyLoader::AcceptedKey);  // a fresh install again
    log().Clear();
    world().System<engine::WallClock>().Hold();
    Boot(reachability, /*firstStart=*/true);
    Seconds(2.0);
    world().System<engine::WallClock>().Advance(120.0);  // far past every step's time-out
    Seconds(2.0);
    EXPECT_FALSE(InGameScene()) << "neither being offline nor the time-out passes the gate";
    EXPECT_EQ(StepsRun(), upToTheGate);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning, "not finished after"), 0);
    // The opener below holds this vector by reference, so it has to be taken out again before the
    // vector goes out of scope at the end of the pass.
    std::vector<std::string> opened;
    (void)engine::Application::SetUrlOpener([&opened](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    ASSERT_TRUE(engine::UIPointerDriver::Click(world().Find("PrivacyPolicyLinkButton")));
    Frames(2);
    EXPECT_EQ(opened, std::vector<std::string>{"https://crag.example/privacy"}) << "the configured policy page";
    EXPECT_FALSE(InGameScene()) << "reading the policy does not accept it";
    (void)engine::Application::SetUrlOpener({});
    ASSERT_TRUE(engine::UIPointerDriver::Click(world().Find("AcceptPrivacyButton")));
    Seconds(online ? 5.0 : 4.0);
    EXPECT_TRUE(InGameScene());
    EXPECT_EQ(StepsRun(), stepOrder);
    EXPECT_EQ(world().Find("AcceptPrivacyButton"), nullptr);
    EXPECT_TRUE(SaveLoadController::GetBool(PrivacyPolicyLoader::AcceptedKey, false));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);

    RestartWorld();
    log().Clear();
    // Passing firstStart keeps Boot from storing an acceptance itself, so the gate can be skipped
    // only because of the one saved by the tap above.
    Boot(reachability, /*firstStart=*/true);  // nothing set by the test: what the last start stored
    Frames(3);
    EXPECT_EQ(world().Find("AcceptPrivacyButton"), nullptr) << "an accepted gate is not shown again";
    Seconds(online ? 5.0 : 0.2);
    EXPECT_TRUE(InGameScene());
  }
}

TEST_F(LoadingSceneRecipeTest, AGateWhoseScreenIsDestroyedNeverStallsStartUpAndStoresNoAcceptance) {
  Boot(engine::NetworkReachability::NotReachable, /*firstStart=*/true);
  Seconds(0.5);
  ASSERT_FALSE(InGameScene());
  auto* gate = engine::FindObjectOfType<PrivacyPolicyLoader>();
  ASSERT_NE(gate, nullptr);
  ASSERT_TRUE(gate->privacyPolicyScreen);
  // Takes away the screen that holds the accept button, so the step can no longer be finished by a
  // tap.
  engine::Destroy(gate->privacyPolicyScreen.get());
  Seconds(4.0);
  EXPECT_TRUE(InGameScene());
  EXPECT_EQ(StepsRun(), stepOrder);
  // The loss is logged as one error and start-up completes, but going on is not consent: the
  // accepted key stays unset.
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "privacy-policy screen is gone"), 1);
  EXPECT_FALSE(SaveLoadController::GetBool(PrivacyPolicyLoader::AcceptedKey, false));
}

TEST_F(LoadingSceneRecipeTest, APurchaseTheStoreStillHoldsIsGrantedAtStartExactlyOnce) {
  // Paid in an earlier run that ended before the grant was stored: the store hands it over again.
  const engine::Json unfinished = {{"id", "sandbox-1"}, {"product", "productfour"}, {"deferred", false}};
  const engine::Json journal = {{"nextTransaction", 2}, {"transactions", engine::Json::array({unfinished})}};
  // The journal is written before the restart, so the next start finds the transaction as if left
  // by an earlier run.
  ASSERT_TRUE(engine::WriteFileAtomic(engine::SandboxStore::JournalPath(), journal.dump()));
  RestartWorld();
  // Counts in the log as it stands when called, so after the log is cleared it covers the second
  // start alone.
  const auto granted = [this] { return log().Count(engine::LogLevel::Info, "Purchase of 'productfour' granted"); };
  Boot(engine::NetworkReachability::NotReachable);
  Seconds(3.0);
  EXPECT_EQ(granted(), 1);
  // The id is recorded as granted and the store's journal is empty, so neither side has a reason
  // to grant it again.
  EXPECT_TRUE(PurchaseLedger::WasGranted("sandbox-1"));
  EXPECT_TRUE(engine::SandboxStore::Current().Journal().empty());
  const int coins = NorvaneResourceManager::Instance()->GetResource(ResourceType::Coin);
  // A lower bound, as the balance may hold other coins too. The second start is then compared with
  // this exact balance, where a repeated grant would show.
  EXPECT_GE(coins, 40000);

  RestartWorld();
  log().Clear();
  Boot(engine::NetworkReachability::NotReachable);
  Seconds(3.0);
  EXPECT_EQ(granted(), 0);
  EXPECT_EQ(NorvaneResourceManager::Instance()->GetResource(ResourceType::Coin), coins);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag
