#include "menus/dailyreward/DailyReward.h"

#include <algorithm>
#include <charconv>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/time/TimeManager.h"

namespace crag {

void DailyReward::Awake() {
  idText = std::to_string(id);
  if (!clock) clock = std::make_shared<TimeManagerClock>();
  awake = true;
  if (!config) {
    engine::Log::Error("Daily reward slot {} has no reward; it gives nothing", id);
    return;
  }
  Configure();
}

void DailyReward::SetConfig(std::shared_ptr<DailyRewardSO> reward) {
  config = std::move(reward);
  if (awake && config) Configure();
}

void DailyReward::Configure() {
  config->BuildResourceKey();
  countdownSeconds = config->CountdownTime();
  rewardAmountText = std::to_string(config->RewardAmount());
}

void DailyReward::OnDestroy() {
  if (registered && clock) clock->RemoveDailyReward(this);
}

DailyRewardClock& DailyReward::Clock() {
  if (!clock) clock = std::make_shared<TimeManagerClock>();
  return *clock;
}

float DailyReward::CountdownTime() const { return config ? static_cast<float>(config->CountdownTime()) : 0.f; }

void DailyReward::SetID(std::string value) {
  int parsed = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
  if (error != std::errc{} || end != value.data() + value.size()) {
    engine::Log::Warning("Daily reward slot id \"{}\" is not a number; it stays {}", value, id);
    return;
  }
  id = parsed;
  idText = std::to_string(id);
}

void DailyReward::ChangeRewardStatus() {
  timerKey = std::string(TimeManager::DailyRewardPrefix) + std::to_string(id);
  const int current = SaveLoadController::GetInt(CurrentDayIndexKey, 0);
  // The time manager gives a registered reward without a timer a fresh one once the network time arrives. The
  // current day's missing timer means "ready" (it was removed when the countdown ended), so the current day is
  // not registered: a restart before the network answers must not start its countdown again.
  if (id != current) {
    Clock().AddDailyReward(this);
    registered = true;
  } else if (registered) {
    Clock().RemoveDailyReward(this);
    registered = false;
  }
  SetUnclaimedLook();
  if (id == current) {
    StartCountdown();
  } else {
    isCounting = false;
    waitingForNetworkTime = false;
    remainingSeconds = 0.0;
    if (id < current) SetClaimedLook();
    Clock().SetActionTime(timerKey);
  }
  RefreshDayLabel();
}

void DailyReward::StartCountdown() {
  DailyRewardClock& time = Clock();
  waitingForNetworkTime = false;
  if (!time.HasTimer(timerKey)) {
    remainingSeconds = countdownSeconds - time.CurrentTime();
  } else {
    // A clock behind the stored moment (moved back, or the moment was taken on a clock moved forward) restarts
    // the full countdown rather than stretching it; a clock that may have been moved forward ends none.
    const double elapsed = std::max(0.0, time.CurrentTime() - time.GetActionTime(timerKey));
    remainingSeconds = countdownSeconds - elapsed;
    waitingForNetworkTime = !time.IsNetworkTime();
    if (waitingForNetworkTime) remainingSeconds = std::max(remainingSeconds, 1.0);
  }
  isCounting = true;
}

void DailyReward::Update() {
  if (!isCounting) return;
  if (waitingForNetworkTime) {
    if (!Clock().IsNetworkTime()) return;
    StartCountdown();
    if (waitingForNetworkTime) return;
  }
  remainingSeconds -= static_cast<double>(engine::Time::deltaTime());
  if (remainingSeconds > 0.0) return;
  isCounting = false;
  remainingSeconds = 0.0;
  HandleCountdownFinished();
}

void DailyReward::HandleCountdownFinished() {
  Clock().RemoveTimer(timerKey);
  SetReadyToClaimLook();
}

bool DailyReward::ClaimReward() {
  // The stored day is checked too: a second screen's copy of this day may still look ready after a claim.
  if (!isRewardReady || SaveLoadController::GetInt(CurrentDayIndexKey, 0) != id) return false;
  NorvaneResourceManager* resources = NorvaneResourceManager::Instance();
  if (!config || !resources) {
    engine::Log::Error("Daily reward {} cannot be given: {}", id, config ? "no resource manager" : "no reward");
    return false;
  }
  resources->SaveResource(config->ResourceKey(), config->RewardAmount());
  SetClaimedLook();
  OnRewardClaimed.Invoke();
  ChangeRewardStatus();
  SaveLoadController::SetInt(LastClaimedDayIndexKey, id);
  return true;
}

void DailyReward::SetUnclaimedLook() {
  look = DailyRewardLook::Unclaimed;
  pictureAlpha = 1.f;
  isRewardReady = false;
}

void DailyReward::SetReadyToClaimLook() {
  look = DailyRewardLook::ReadyToClaim;
  isRewardReady = true;
}

void DailyReward::SetClaimedLook() {
  look = DailyRewardLook::Claimed;
  pictureAlpha = ClaimedAlpha;
  isRewardReady = false;
}

void DailyReward::RefreshDayLabel() {
  const int lastClaimed = SaveLoadController::GetInt(LastClaimedDayIndexKey, 0);
  if (id == lastClaimed) {
    dayLabel = "Today";
  } else if (id == lastClaimed + 1) {
    dayLabel = "Tomorrow";
  } else {
    dayLabel = "Day " + std::to_string(id + 1);
  }
}

}  // namespace crag
