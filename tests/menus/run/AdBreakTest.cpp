/*
 * Checks the order of events around the ad break: the screen closes after a second of real time,
 * then the interstitial is asked for, and the finish is announced when that ad closes or straight
 * away if none is loaded. The ads and the screen manager must both exist before the break is
 * loaded.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/runscreens/RunScreenTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "framework/screens/ScreenConfigsSO.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/GameTime.h"
#include "menus/run/AdBreakScreenController.h"
#include "tests/services/ads/AdFixture.h"

namespace crag {
namespace {

// The ad break over loaded ads whose panel a person closes; no run is under way.
class AdBreakTest : public testing::AdFixture {
 protected:
  void MakeScreens() {
    RunScreens::Register();
    engine::GameObject* object = world().CreateGameObject("ScreenManager");
    // Held inactive until the configuration is set, so the manager never starts without one.
    object->SetActive(false);
    screens = object->AddComponent<ScreenManager>();
    screens->_screenConfig = engine::AssetDatabase::AddConfig("ad_break_test_screens", std::make_unique<ScreenConfigsSO>());
    object->SetActive(true);
  }
  ScreenManager* screens = nullptr;
};

TEST_F(AdBreakTest, TheBreakRunsOneRealSecondAtTimeScaleZeroAndItsAdIsWaitedFor) {
  MakeReadyAds();
  MakeScreens();
  GameTime::SetTimeScale(0.f);
  NorvaneScreen* copy = screens->LoadScreen(RunScreens::Template(RunScreens::AdBreak), true, false, 0.f);
  ASSERT_NE(copy, nullptr);
  auto* adBreak = copy->GetComponent<AdBreakScreenController>();
  std::vector<std::string> order;
  // Whether an ad panel is already up is noted at the moment of closing, so the recorded word
  // itself shows which came first.
  engine::Subscription closed = adBreak->OnScreenClosed.Subscribe([&] {
    order.push_back(Panel() ? "closed-with-ad" : "closed");
  });
  engine::Subscription finished = adBreak->OnAdFinished.Subscribe([&] { order.push_back("ad-finished"); });

  // The two waits, 0.9 s and then 0.2 s, enclose the one-second mark. They have to pass with the
  // time scale at 0.
  Seconds(0.9);
  EXPECT_TRUE(order.empty());
  Seconds(0.2);
  EXPECT_EQ(order, (std::vector<std::string>{"closed"})) << "raised once, before the interstitial is asked for";
  Frames(4);
  ASSERT_NE(Panel(), nullptr) << "the interstitial covers the screen";
  EXPECT_TRUE(adBreak->WaitingForAd());
  EXPECT_EQ(order.size(), 1u) << "a screen waiting for the ad stays off while it shows";
  GameTime::SetTimeScale(1.f);  // the garage, say: no run is paused
  CloseAd();
  EXPECT_EQ(order, (std::vector<std::string>{"closed", "ad-finished"}));
  EXPECT_FLOAT_EQ(GameTime::TimeScale(), 1.f) << "an ad's close never pauses the game outside a run";
}

TEST_F(AdBreakTest, WithoutALoadedInterstitialTheAdCountsAsFinishedAtOnce) {
  // With no adapter no interstitial can load, so no ad close will ever arrive to raise the finish.
  MakeAds(/*withAdapter=*/false);
  MakeScreens();
  NorvaneScreen* copy = screens->LoadScreen(RunScreens::Template(RunScreens::AdBreak), true, false, 0.f);
  auto* adBreak = copy->GetComponent<AdBreakScreenController>();
  int finished = 0;
  engine::Subscription listener = adBreak->OnAdFinished.Subscribe([&] { ++finished; });
  Seconds(1.2);
  EXPECT_EQ(finished, 1);
  Seconds(1.0);
  EXPECT_EQ(finished, 1) << "frames before the overlay is gone do nothing";
}

}  // namespace
}  // namespace crag
