// The ads drawn for real over the game (offscreen window, Mesa): the real start-up on an online device, then an
// interstitial and a rewarded ad in the garage and over a run's end, each closed with its own button the way a
// player taps it. Pictures go to <build>/test-output/ads/ for a person to look at.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/app/Reachability.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/sdk/AdNetworkSdk.h"
#include "engine/sdk/AdPresenter.h"
#include "engine/ui/UIPointerDriver.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "services/ads/CragAdController.h"
#include "services/ads/NorvaneAdManager.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "tests/testkit/EngineTest.h"
#include "tests/testkit/PrivacyGate.h"
#include "tests/engine/render/RenderTestWindow.h"

namespace crag {
namespace {

using engine::Color32;

// Start-up runs for real in SetUp, so a test body begins in the game scene with both kinds of ad
// loaded. The Watch helpers then show, photograph and close one ad each.
class AdWindowTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    window_ = testing::RenderTestWindow();
    // Skipping leaves SetUp at once and the test body does not run, but TearDown still does, so
    // TearDown must not rely on anything set below.
    if (!window_) GTEST_SKIP() << "no OpenGL context on this machine";
    engine::Screen::SetSize(window_->width(), window_->height());
    // Reachability, close mode, privacy consent and content all have to be in place before scene 0
    // loads, because the start-up that follows depends on them.
    engine::Reachability::SetOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
    world().System<engine::RenderSystem>();
    // A person closes the ads here, with the window's display lengths.
    engine::AdNetworkSdk::Current().testControls().closeMode = engine::AdCloseMode::ByUser;
    engine::AdNetworkSdk::Current().displaySettings() = engine::AdDisplaySettings{};
    testing::AcceptPrivacyPolicyEarlier();
    RegisterContent(world());
    world().Scenes().LoadScene(0);
    // The wait is bounded at 900 frames, so a start-up that hangs fails the assertion below
    // instead of looping for ever.
    for (int i = 0; i < 900 && !InGameScene(); ++i) Frames(1);
    ASSERT_TRUE(InGameScene());
    Seconds(1.5);
    ads = CragAdController::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->IsInterstitialAvailable());
    ASSERT_TRUE(ads->IsRewardedAvailable());
  }
  // The world goes first, then the screen size, reachability override and readiness flag, which
  // are static and would otherwise carry over into the next test.
  void TearDown() override {
    EngineTest::TearDown();
    engine::Screen::Reset();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
  }
  [[nodiscard]] bool InGameScene() {
    engine::Scene* active = world().Scenes().GetActiveScene();
    return active && active->name() == "Game";
  }
  bool Tap(const char* name) {
    if (!engine::UIPointerDriver::Click(world().Find(name))) return false;
    Frames(2);
    return true;
  }
  // The request is carried out by the next rendered frame, so one frame must run before the file
  // is read back. A picture of the same name from an earlier run is replaced.
  std::shared_ptr<engine::Texture2D> Shot(const std::string& name) {
    std::filesystem::path dir = CRAG_TEST_OUTPUT_DIR;
    dir /= "ads";
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / (name + ".png");
    world().System<engine::RenderSystem>().RequestScreenshot(path);
    Frames(1);
    return engine::Texture2D::Load(path);
  }
  // fx, fy from the top-left corner.
  static Color32 At(const engine::Texture2D& shot, float fx, float fy) {
    // Pixel rows count from the bottom while fy counts from the top, hence the flip: in a picture
    // 540 high, fy 0.25 reads row 405. Keep fx below 1 and fy above 0, or the index equals the
    // width or height.
    return Color32(shot.GetPixel(static_cast<int>(fx * static_cast<float>(shot.width())),
                                 static_cast<int>((1.f - fy) * static_cast<float>(shot.height()))));
  }

  // Shows an interstitial, pictures it before and after its close button appears, and closes it with the button.
  void WatchInterstitial(const std::string& where, bool pauseAfterAd) {
    // ASSERT macros return from the function without a value, so they fit this void helper;
    // WatchRewarded returns a count and has to use EXPECT instead.
    ASSERT_TRUE(ads->IsInterstitialAvailable());
    ads->ShowInterstitialAd(pauseAfterAd);
    std::vector<AdResult> heard;
    // Subscribing after the show call still catches Opening, which the list below expects, so no
    // frame may run between the two. The list is declared before the subscription and therefore
    // outlives it.
    engine::Subscription listener = ads->OnInterstitialAdResultChanged.Subscribe([&](AdResult r) {
      heard.push_back(r);
    });
    Seconds(0.5);
    std::shared_ptr<engine::Texture2D> shown = Shot("interstitial-" + where);
    // Half a second in there is no close button yet; after two more seconds it must be there to be
    // tapped.
    EXPECT_EQ(world().Find("AdCloseButton"), nullptr) << "the close button waits";
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.f);
    Seconds(2.0);
    std::shared_ptr<engine::Texture2D> closable = Shot("interstitial-" + where + "-closable");
    ASSERT_TRUE(shown && closable);
    const Color32 sky = At(*shown, 0.1f, 0.25f);
    EXPECT_GT(sky.b, sky.r + 60) << "the advertised game's sky fills the screen";
    // The fractions place the sample 62 units from the right and 44 from the top of a 960 by 540
    // layout, about 0.935 and 0.081.
    const Color32 close = At(*closable, 1.f - 62.f / 960.f, 44.f / 540.f);
    EXPECT_LT(close.r, 90) << "a dark round close button in the top-right corner";
    ASSERT_TRUE(Tap("AdCloseButton"));
    // An interstitial also ends with Rewarded as its result, although it grants nothing here.
    EXPECT_EQ(heard, (std::vector<AdResult>{AdResult::Opening, AdResult::Rewarded}));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f);
  }

  // Shows a rewarded ad, pictures its countdown and its end, closes it, and counts the rewards granted.
  int WatchRewarded(const std::string& where, bool pauseAfterAd) {
    EXPECT_TRUE(ads->IsRewardedAvailable());
    ads->ShowRewarded(pauseAfterAd);
    int rewards = 0;
    std::vector<AdResult> heard;
    engine::Subscription listener = ads->OnRewardedAdResultChanged.Subscribe([&](AdResult r) {
      heard.push_back(r);
      rewards += r == AdResult::Rewarded ? 1 : 0;
    });
    Seconds(2.0);
    std::shared_ptr<engine::Texture2D> counting = Shot("rewarded-" + where + "-countdown");
    EXPECT_EQ(rewards, 0) << "not before the countdown runs out";
    // 2.0 + 3.5 = 5.5 seconds on screen, enough for the countdown to run out.
    Seconds(3.5);
    std::shared_ptr<engine::Texture2D> earned = Shot("rewarded-" + where + "-earned");
    EXPECT_TRUE(counting && earned);
    // EXPECT does not stop the function, so a picture that failed to load must be kept away from
    // the sampling.
    if (counting) {
      // About 0.79 across and 0.78 down, inside the lower right part of the card; the second
      // sample lies near the left edge, outside it.
      const Color32 card = At(*counting, 0.5f + 280.f / 960.f, 0.5f + 150.f / 540.f);
      EXPECT_GT(card.g, 220) << "a light card in the middle";
      const Color32 dim = At(*counting, 0.05f, 0.5f);
      EXPECT_LT(dim.g, 90) << "the game dimmed around it";
    }
    EXPECT_TRUE(Tap("AdCloseButton"));
    Seconds(1.0);
    // Checked a second after the tap, so a second reward arriving late from the close would show
    // up in both the list and the count.
    EXPECT_EQ(heard, (std::vector<AdResult>{AdResult::Opening, AdResult::Rewarded}));
    return rewards;
  }

  engine::Window* window_ = nullptr;
  CragAdController* ads = nullptr;
};

TEST_F(AdWindowTest, BothAdsShowInTheGarageAndOverARunsEndAndTheRewardIsGrantedOnce) {
  WatchInterstitial("garage", /*pauseAfterAd=*/false);
  EXPECT_EQ(WatchRewarded("garage", /*pauseAfterAd=*/false), 1);
  // With pauseAfterAd false the game runs on after the ad; the later calls pass true and expect a
  // time scale of 0.
  EXPECT_FLOAT_EQ(GameTime::TimeScale(), 1.f);
  Seconds(5.5);  // both kinds reload

  ASSERT_TRUE(Tap("PlayButton"));
  Seconds(2.0);
  CragController* hub = CragController::Instance();
  hub->FailGame(FailCause::DriverDown);
  Seconds(2.6);
  ASSERT_NE(world().Find("ContinueButton"), nullptr) << "the fail screen is up";
  EXPECT_EQ(WatchRewarded("run-end", /*pauseAfterAd=*/true), 1);
  EXPECT_FLOAT_EQ(GameTime::TimeScale(), 0.f) << "the run's end stays paused after the ad";
  // The reload delay runs on game time, so the paused game has to be set going again before the
  // wait, or no new interstitial would be ready.
  GameTime::SetTimeScale(1.f);
  Seconds(5.5);
  WatchInterstitial("run-end", /*pauseAfterAd=*/true);
  EXPECT_FLOAT_EQ(GameTime::TimeScale(), 0.f);

  ASSERT_TRUE(Tap("ContinueButton"));
  hub->ResumeGame();
  Seconds(1.0);
  // Neither the Continue button nor the explicit ResumeGame may bring the failed run back to life.
  EXPECT_FALSE(hub->IsRunActive());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag
