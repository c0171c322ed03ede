/*
 * Counts a reward down, then lets its button claim it and start it again. StartTimer loads the
 * stored remainder, Update reduces it, and at zero HandleCountdownFinished puts GiveReward on the
 * button; that click swaps in ResetTimer, which leads back to StartTimer. While counting, a pause,
 * a loss of focus or a disable stores the remainder with the time of saving, so a later StartTimer
 * can take off the time away.
 */
#include "framework/time/InGameReward.h"

#include <algorithm>
#include <chrono>

#include "engine/io/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/time/TimeManager.h"

namespace crag {

// Button, listener handles and run state are not copied, since a handle belongs to the button it
// was registered on. Awake finds the copy's own button and rebuilds `timerName` from `id`.
InGameReward::InGameReward(const InGameReward& other)
    : engine::Behaviour(other),
      id(other.id),
      countdownTime(other.countdownTime),
      radialImage(other.radialImage),
      countdownText(other.countdownText) {}

void InGameReward::SetID(std::string value) {
  id = std::move(value);
  timerName = std::string(TimeManager::InGameRewardPrefix) + id;
}

void InGameReward::SetCountdownTime(std::string rewardId, float seconds) {
  SetID(std::move(rewardId));
  countdownTime = seconds;
}

void InGameReward::Awake() {
  button = GetComponent<engine::Button>();
  if (!id.empty()) SetID(id);
}

// Counting from 2022 keeps the seconds within a 32-bit int until 2090.
int InGameReward::NowSeconds() {
  const DateTime now = TimeManager::Instance() ? TimeManager::Instance()->Now() : DateTimeText::DeviceUtcNow();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(now - DateTimeText::TimerEpoch()).count());
}

void InGameReward::StartTimer() {
  remaining = SaveLoadController::GetFloat(RemainingKey(), countdownTime);
  if (SaveLoadController::HasKey(SavedAtKey())) {
    // The countdown went on while the app was away.
    const int savedAt = SaveLoadController::GetInt(SavedAtKey(), NowSeconds());
    // With 300 s stored at second 1000 and the clock now at 1120, 180 s remain. The max keeps a
    // clock that was set back from adding time.
    remaining -= static_cast<float>(std::max(0, NowSeconds() - savedAt));
  }
  // An unclaimed reward that ran out while away goes straight to the claim state; after a claim a
  // full countdown begins instead.
  if (remaining <= 0.f) {
    if (claimed) {
      remaining = countdownTime;
    } else {
      remaining = 0.f;
      running = false;
      HandleCountdownFinished();
      return;
    }
  }
  running = true;
  claimed = false;
  if (engine::Button* b = button.get()) b->SetInteractable(false);
  // No shown value is -1, so the first ShowRemaining writes the text.
  shownSeconds = -1;
  ShowRemaining();
}

void InGameReward::Update() {
  if (running) TickCountdown();
}

void InGameReward::TickCountdown() {
  // Unscaled time keeps the countdown going while the game's time scale is 0.
  remaining -= engine::Time::unscaledDeltaTime();
  if (remaining <= 0.f) {
    running = false;
    remaining = 0.f;
    HandleCountdownFinished();
    return;
  }
  ShowRemaining();
}

void InGameReward::ShowRemaining() {
  if (engine::Image* fill = radialImage.get()) fill->SetFillAmount(countdownTime > 0.f ? remaining / countdownTime : 0.f);
  // The text changes once a second; rewriting it every frame would rebuild its layout for nothing.
  const int seconds = static_cast<int>(remaining + 0.5f);
  if (seconds == shownSeconds) return;
  shownSeconds = seconds;
  SetText(engine::FormatNumber(remaining, "F0"));
}

void InGameReward::HandleCountdownFinished() {
  if (TimeManager* manager = TimeManager::Instance()) {
    manager->RemoveTimer(timerName);
  } else {
    SaveLoadController::DeleteKey(timerName + std::string(TimeManager::TimerSuffix));
  }
  if (engine::Image* fill = radialImage.get()) fill->SetFillAmount(0.f);
  SetText(ClaimText);
  engine::Button* b = button.get();
  if (!b) return;
  b->SetInteractable(true);
  // A handle of 0 means not registered. Without this test a second finish would add the listener
  // again, and one click would run GiveReward twice.
  if (giveRewardListener == 0) giveRewardListener = b->onClick.AddListener([this] { GiveReward(); });
}

void InGameReward::GiveReward() {
  claimed = true;
  engine::Button* b = button.get();
  if (b) {
    b->onClick.RemoveListener(giveRewardListener);
    if (resetListener == 0) resetListener = b->onClick.AddListener([this] { ResetTimer(); });
  }
  giveRewardListener = 0;
  SetText(ResetText);
}

void InGameReward::ResetTimer() {
  if (TimeManager* manager = TimeManager::Instance()) {
    manager->SetActionTime(timerName);
  } else {
    engine::Log::Warning("InGameReward '{}': no TimeManager to mark the reset with", id);
  }
  // Both keys must go before StartTimer runs, or it would resume from the old remainder instead of
  // `countdownTime`.
  SaveLoadController::DeleteKey(RemainingKey());
  SaveLoadController::DeleteKey(SavedAtKey());
  if (engine::Button* b = button.get()) {
    if (resetListener != 0) b->onClick.RemoveListener(resetListener);
    if (giveRewardListener != 0) b->onClick.RemoveListener(giveRewardListener);
  }
  resetListener = giveRewardListener = 0;
  StartTimer();
}

// The two values belong together: StartTimer subtracts the time since the second from the first.
void InGameReward::SaveRemaining() const {
  if (id.empty()) return;
  SaveLoadController::SetFloat(RemainingKey(), remaining);
  SaveLoadController::SetInt(SavedAtKey(), NowSeconds());
}

void InGameReward::OnDisable() {
  if (running) SaveRemaining();
}

// A mobile system may end a paused app without a quit call, so the remainder is stored here
// already.
void InGameReward::OnApplicationPause(bool paused) {
  if (paused && running) SaveRemaining();
}

void InGameReward::OnApplicationFocus(bool focused) {
  if (!focused && running) SaveRemaining();
}

void InGameReward::OnApplicationQuit() { SaveRemaining(); }

void InGameReward::SetText(std::string_view text) {
  if (engine::Text* label = countdownText.get()) label->SetText(std::string(text));
}

}  // namespace crag
