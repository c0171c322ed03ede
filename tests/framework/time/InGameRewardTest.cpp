// The demo's countdown button: real-time countdown, the claim and reset cycle on its button, and the time it
// spent away.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/time/DateTimeText.h"
#include "framework/time/InGameReward.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

// Takes an InGameReward through countdown, claim and reset, and checks what it stores between
// sessions. Reward builds the object and keeps its button, image and label in the fixture;
// StartTimer then sets the countdown going, and Seconds or Frames moves it on. The id "box" is
// part of the keys for the remaining time and the moment it was saved, so tests can plant or read
// these values directly.
class InGameRewardTest : public testing::EngineTest {
 protected:
  InGameReward* Reward(float seconds) {
    engine::GameObject* go = world().CreateGameObject("Reward");
    // Inactive until everything is set, so the reward is first active with its button, image,
    // label and countdown in place.
    go->SetActive(false);
    button_ = go->AddComponent<engine::Button>();
    fill_ = go->AddComponent<engine::Image>();
    text_ = world().CreateGameObject("Label", go->transform())->AddComponent<engine::Text>();
    auto* reward = go->AddComponent<InGameReward>();
    reward->SetCountdownTime("box", seconds);
    reward->radialImage = fill_;
    reward->countdownText = text_;
    go->SetActive(true);
    return reward;
  }
  // Whole seconds since the timer epoch on the device clock, the same scale as the stored SavedAt
  // value.
  static int NowSeconds() {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(DateTimeText::DeviceUtcNow() -
                                                                              DateTimeText::TimerEpoch())
                                .count());
  }

  engine::Button* button_ = nullptr;
  engine::Image* fill_ = nullptr;
  engine::Text* text_ = nullptr;
};

TEST_F(InGameRewardTest, CountsDownOnRealTimeWhilePausedWithItsButtonLocked) {
  InGameReward* reward = Reward(5.f);
  reward->StartTimer();
  EXPECT_EQ(text_->text(), "5");
  EXPECT_FALSE(button_->interactable());
  // Stops scaled game time, so the countdown can move on only by real time.
  engine::Time::SetTimeScale(0.f);
  Seconds(2.0);
  EXPECT_EQ(text_->text(), "3");
  // 3 of 5 seconds are left.
  EXPECT_NEAR(fill_->fillAmount(), 0.6f, 0.01f);
  EXPECT_TRUE(reward->IsRunning());
}

TEST_F(InGameRewardTest, FinishedItOffersClaimThenResetThenCountsAgain) {
  InGameReward* reward = Reward(1.f);
  // Planted to show that finishing removes it. This key differs from InGameRewardTime_box, which
  // holds the remaining time.
  SaveLoadController::SetFloat("InGameReward_boxTime", 5.f);
  reward->StartTimer();
  Seconds(1.2);
  EXPECT_EQ(text_->text(), "Claim");
  EXPECT_TRUE(button_->interactable());
  EXPECT_FALSE(SaveLoadController::HasKey("InGameReward_boxTime")) << "the finished countdown drops its timer";
  // Further frames in the finished state must not add the claim listener again; with two of them,
  // one click would run the claim twice.
  Frames(5);
  EXPECT_EQ(button_->onClick.RuntimeListenerCount(), 1) << "the claim is wired once";

  button_->Click();
  EXPECT_TRUE(reward->IsClaimed());
  EXPECT_EQ(text_->text(), "Reset");
  // The reset listener has replaced the claim listener, so the next click only resets.
  EXPECT_EQ(button_->onClick.RuntimeListenerCount(), 1);

  button_->Click();
  EXPECT_TRUE(reward->IsRunning());
  EXPECT_EQ(reward->RemainingTime(), 1);
  EXPECT_FALSE(button_->interactable());
  EXPECT_EQ(button_->onClick.RuntimeListenerCount(), 0) << "reset leaves no listener behind";
  // A second full round shows that the claim is offered again after a reset.
  Seconds(1.2);
  EXPECT_EQ(text_->text(), "Claim");
}

TEST_F(InGameRewardTest, AStoredFinishedCountdownOffersItsClaimOnce) {
  // A stored 0 outranks the 60 s given below, so StartTimer goes to the claim without counting.
  SaveLoadController::SetFloat("InGameRewardTime_box", 0.f);
  InGameReward* reward = Reward(60.f);
  reward->StartTimer();
  Frames(10);
  EXPECT_FALSE(reward->IsRunning());
  EXPECT_EQ(text_->text(), "Claim");
  EXPECT_EQ(button_->onClick.RuntimeListenerCount(), 1);
}

TEST_F(InGameRewardTest, TheRemainingTimeIsStoredWhenTheAppGoesAwayAndResumesOnRealTime) {
  InGameReward* reward = Reward(100.f);
  reward->StartTimer();
  Seconds(10.0);
  // Pausing is what triggers the save: 100 - 10 = 90 s left, along with the current time.
  world().SetApplicationPaused(true);
  EXPECT_NEAR(SaveLoadController::GetFloat("InGameRewardTime_box", 0.f), 90.f, 0.1f);
  // Two seconds of slack, because the clock may move on between the save and this read.
  EXPECT_NEAR(SaveLoadController::GetInt("InGameRewardTime_box_SavedAt", 0), NowSeconds(), 2);

  world().Quit();
  RestartWorld();
  EXPECT_NEAR(SaveLoadController::GetFloat("InGameRewardTime_box", 0.f), 90.f, 0.1f) << "kept across sessions";
  // As if this session started 30 s after the last save.
  SaveLoadController::SetInt("InGameRewardTime_box_SavedAt", NowSeconds() - 30);
  // RestartWorld discards the old objects, so the reward is built anew.
  InGameReward* again = Reward(100.f);
  again->StartTimer();
  // 90 s stored less 30 s away. 100 would mean that the stored time was ignored, 90 that the time
  // away was not counted.
  EXPECT_NEAR(again->RemainingTime(), 60, 2);
}

}  // namespace
}  // namespace crag
