/*
 * Checks how polled network reachability sets the online state, and how coming online starts an
 * analytics SDK that was not ready at launch. The tests override the platform's answer, let engine
 * time run past a poll and read the result from the network component. The override and the
 * analytics flag are static and outlive the world, so TearDown resets them for later tests.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/app/Reachability.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/time/Time.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "services/network/NetworkController.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using engine::NetworkReachability;

class NetworkControllerTest : public testing::EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
  }
  static void Set(NetworkReachability state) { engine::Reachability::SetOverride(state); }
  void MakeServices() {
    // The analytics step cannot be found through its Instance until this flag is set, so it comes
    // before the components.
    AnalyticsSdkInit::loadedAndReady = true;
    analytics = world().CreateGameObject("AnalyticsSdkInit")->AddComponent<AnalyticsSdkInit>();
    network = world().CreateGameObject("NetworkController")->AddComponent<NetworkController>();
  }
  AnalyticsSdkInit* analytics = nullptr;
  NetworkController* network = nullptr;
};

TEST_F(NetworkControllerTest, ReachabilityChangesStartTheAnalyticsSdkOnceItComesOnline) {
  Set(NetworkReachability::NotReachable);
  MakeServices();
  network->Run();
  EXPECT_TRUE(network->IsFinished());
  EXPECT_FALSE(network->HasAccessToInternet());
  // Fails the first check only. The later one succeeds, which is why sdkReady ends up true.
  engine::AnalyticsSdk::Current().testControls().failNext = true;  // the step's own check finds no SDK
  analytics->Run();
  EXPECT_TRUE(analytics->IsFinished());
  Frames(1);
  ASSERT_FALSE(analytics->sdkReady);

  // Online, offline, online again, then a switch of network: the SDK is started once, at the first poll that
  // finds the device online, and its readiness holds from then on.
  const NetworkReachability path[] = {NetworkReachability::ViaCarrierDataNetwork, NetworkReachability::NotReachable,
                                      NetworkReachability::ViaLocalAreaNetwork,
                                      NetworkReachability::ViaCarrierDataNetwork};
  // Taken after Run, so that a check made by the step itself is not counted below.
  const int checksBefore = analytics->ChecksStarted();
  for (NetworkReachability state : path) {
    Set(state);
    // Slightly longer than one interval, so a poll falls within each state of the path.
    Seconds(NetworkController::PollSeconds + 0.1);
    EXPECT_EQ(network->HasAccessToInternet(), state != NetworkReachability::NotReachable);
  }
  // Three of the four states are online, but only the first of them may start a check.
  EXPECT_EQ(analytics->ChecksStarted() - checksBefore, 1);
  EXPECT_TRUE(analytics->sdkReady);
  int sessionStarts = 0;
  for (const auto& event : engine::AnalyticsSdk::Current().LoggedEvents()) sessionStarts += event.name == "custom_session_start";
  EXPECT_EQ(sessionStarts, 1);
}

TEST_F(NetworkControllerTest, WhileTheGameIsPausedThePollWaits) {
  Set(NetworkReachability::NotReachable);
  MakeServices();
  Seconds(1.0);
  // At scale 0 game time stands still, so the poll's wait does not run down even over two
  // intervals.
  engine::Time::SetTimeScale(0.f);
  Set(NetworkReachability::ViaLocalAreaNetwork);
  Seconds(NetworkController::PollSeconds * 2);
  EXPECT_FALSE(network->HasAccessToInternet());
  engine::Time::SetTimeScale(1.f);
  // One full interval covers whatever part of the wait was left at the pause.
  Seconds(NetworkController::PollSeconds);
  EXPECT_TRUE(network->HasAccessToInternet());
}

TEST_F(NetworkControllerTest, WithoutANetworkComponentThePlatformAnswers) {
  Set(NetworkReachability::ViaCarrierDataNetwork);
  EXPECT_EQ(NetworkController::Instance(), nullptr);
  // With no component there is no poll to wait for, so a change of the override is seen at once.
  EXPECT_TRUE(NetworkController::IsOnline());
  Set(NetworkReachability::NotReachable);
  EXPECT_FALSE(NetworkController::IsOnline());
}

}  // namespace
}  // namespace crag
