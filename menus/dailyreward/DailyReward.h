#pragma once
// One day's slot of the seven-day daily reward. Relative to the current day c (stored): a slot before c is
// claimed, c counts down and then is ready to claim, a slot after c is unclaimed. The current day's countdown
// runs from the moment its slot was last brought up to date while it was not yet current (its action timer);
// with no timer it is over at once. The remaining time is the network clock's: on the device's own clock, which
// the player can move, a stored countdown never ends early; it waits for the network time. A reward is given once
// per ready state, however often a claim is asked for.
//
// The view (backgrounds, labels, pictures) reads Look(), DayLabel() and PictureAlpha().

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "framework/time/IDailyReward.h"
#include "menus/dailyreward/DailyRewardClock.h"
#include "menus/dailyreward/DailyRewardSO.h"

namespace crag {

enum class DailyRewardLook : std::uint8_t { Unclaimed, ReadyToClaim, Claimed };

class DailyReward : public engine::Behaviour, public IDailyReward {
 public:
  static constexpr std::string_view CurrentDayIndexKey = "Daily_Reward_Current_Day_Index";
  static constexpr std::string_view LastClaimedDayIndexKey = "Daily_Reward_Last_Claimed_Day_Index";
  static constexpr float ClaimedAlpha = 135.f / 255.f;

  // The slot's day, 0 to 6; equals its reward's dayIndex.
  int id = 0;

  // The day's reward; the screen may replace it, before or after the slot is created (woken).
  void SetConfig(std::shared_ptr<DailyRewardSO> reward);
  [[nodiscard]] const std::shared_ptr<DailyRewardSO>& GetConfig() const { return config; }
  // Tests hand in their own clock; the default is the time manager's.
  void SetClock(std::shared_ptr<DailyRewardClock> value) { clock = std::move(value); }

  // Brings the slot up to date with the stored current day.
  void ChangeRewardStatus();
  // Gives the reward and records the claim; false (nothing given) when the slot is not ready to claim, its day is
  // no longer the stored current day, or there is no resource manager to give it through.
  bool ClaimReward();
  engine::Event<> OnRewardClaimed;

  [[nodiscard]] bool IsRewardReady() const { return isRewardReady; }
  [[nodiscard]] bool IsCounting() const { return isCounting; }
  // Whole seconds left, cut toward zero.
  [[nodiscard]] int RemainingTime() const { return static_cast<int>(remainingSeconds); }
  [[nodiscard]] DailyRewardLook Look() const { return look; }
  [[nodiscard]] const std::string& DayLabel() const { return dayLabel; }
  [[nodiscard]] float PictureAlpha() const { return pictureAlpha; }
  [[nodiscard]] const std::string& RewardAmountText() const { return rewardAmountText; }
  [[nodiscard]] const std::string& TimerKey() const { return timerKey; }

  // IDailyReward
  [[nodiscard]] float CountdownTime() const override;
  [[nodiscard]] const std::string& ID() const override { return idText; }
  void SetID(std::string value) override;

  void Awake() override;
  void OnEnable() override { ChangeRewardStatus(); }
  void OnDestroy() override;
  void Update() override;

 private:
  void Configure();
  void StartCountdown();
  void HandleCountdownFinished();
  void SetUnclaimedLook();
  void SetReadyToClaimLook();
  void SetClaimedLook();
  void RefreshDayLabel();
  DailyRewardClock& Clock();

  std::shared_ptr<DailyRewardSO> config;
  std::shared_ptr<DailyRewardClock> clock;
  std::string idText = "0";
  std::string timerKey;
  std::string rewardAmountText;
  std::string dayLabel;
  double countdownSeconds = 0.0;
  double remainingSeconds = 0.0;
  bool isCounting = false;
  bool waitingForNetworkTime = false;
  bool isRewardReady = false;
  bool registered = false;
  bool awake = false;
  DailyRewardLook look = DailyRewardLook::Unclaimed;
  float pictureAlpha = 1.f;
};

}  // namespace crag
