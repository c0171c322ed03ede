#pragma once
// For tests that play many runs on one store: from the third visit to the garage on, the daily reward screen would
// open over it by itself (day 1 is due on a fresh install). A timer stored for the current day, read on the
// device's own clock (these tests run offline), keeps the reward from being due.

#include <string>

#include "framework/saveload/SaveLoadController.h"
#include "framework/time/TimeManager.h"

namespace crag::testing {

inline void KeepDailyRewardNotDue() {
  const int day = SaveLoadController::GetInt("Daily_Reward_Current_Day_Index", 0);
  SaveLoadController::SetFloat(std::string(TimeManager::DailyRewardPrefix) + std::to_string(day) +
                                   std::string(TimeManager::TimerSuffix),
                               0.f);
}

}  // namespace crag::testing
