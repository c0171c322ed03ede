#pragma once
// A countdown button of the time-manager demo: counts its countdown down on real time (also while paused, and
// across the time the app spent in the background or closed), fills its radial image, then offers "Claim";
// claimed, it offers "Reset", which starts the countdown again. The button can only be pressed when there is
// something to press for.
//
// The remaining seconds are stored under "InGameRewardTime_" + id whenever the app may go away (pause, focus
// loss, disable, quit) with the moment they were stored, so a restart resumes where real time says it is. Its
// timer "InGameReward_" + id is the moment of the last reset; the time manager resets a reward whose timer is a
// day old when it starts the timers.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/time/IDailyReward.h"

namespace crag {

class InGameReward : public engine::Behaviour, public IDailyReward {
 public:
  static constexpr std::string_view RemainingPrefix = "InGameRewardTime_";
  static constexpr std::string_view SavedAtSuffix = "_SavedAt";
  static constexpr std::string_view ClaimText = "Claim";
  static constexpr std::string_view ResetText = "Reset";

  InGameReward() = default;
  InGameReward(const InGameReward& other);

  [[nodiscard]] float CountdownTime() const override { return countdownTime; }
  [[nodiscard]] const std::string& ID() const override { return id; }
  void SetID(std::string value) override;
  void SetCountdownTime(std::string rewardId, float seconds);

  void StartTimer();
  void ResetTimer();
  // Whole seconds left.
  [[nodiscard]] int RemainingTime() const { return static_cast<int>(remaining); }
  [[nodiscard]] bool IsRunning() const { return running; }
  [[nodiscard]] bool IsClaimed() const { return claimed; }
  [[nodiscard]] const std::string& TimerName() const { return timerName; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  // ---- designer data ----
  std::string id;
  float countdownTime = 0.f;  // seconds
  engine::Ref<engine::Image> radialImage;
  engine::Ref<engine::Text> countdownText;

 private:
  void TickCountdown();
  void HandleCountdownFinished();
  void GiveReward();
  void SaveRemaining() const;
  void ShowRemaining();
  void SetText(std::string_view text);
  [[nodiscard]] std::string RemainingKey() const { return std::string(RemainingPrefix) + id; }
  [[nodiscard]] std::string SavedAtKey() const { return RemainingKey() + std::string(SavedAtSuffix); }
  // Whole seconds since 2022-01-01 on the time manager's clock (the device clock without one).
  [[nodiscard]] static int NowSeconds();

  engine::Ref<engine::Button> button;
  float remaining = 0.f;
  bool running = false;
  bool claimed = false;
  std::string timerName;
  int shownSeconds = -1;
  engine::ListenerId giveRewardListener = 0;
  engine::ListenerId resetListener = 0;
};

}  // namespace crag
