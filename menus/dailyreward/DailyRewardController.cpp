/*
 * Decides on enable whether the daily reward screen opens by itself: OpenIfDue refreshes the play
 * counts, checks the current day's countdown, then loads the screen. It shares the stored day and
 * the timer keys with the DailyReward slots but only reads them, so checking never starts or ends
 * a countdown.
 */
#include "menus/dailyreward/DailyRewardController.h"

#include <algorithm>
#include <string>

#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/remoteconfig/RemoteConfigParameters.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/ScreenManager.h"
#include "framework/time/TimeManager.h"
#include "menus/dailyreward/DailyReward.h"
#include "menus/dailyreward/DailyRewardRemoteConfigData.h"

namespace crag {

void DailyRewardController::ReadPlayCounts() {
  playCount = SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0);
  dailyRewardStartSession = RemoteConfigController::GetInt(RemoteConfigParameters::DailyRewardStartSession);
}

bool DailyRewardController::IsDailyRewardCountdownOver() {
  const int days = static_cast<int>(dailyRewardSOList.size());
  if (days == 0) return false;
  // The stored day is kept within the list, whatever its length.
  const int stored = SaveLoadController::GetInt(DailyReward::CurrentDayIndexKey, 0);
  // The second modulo handles negative values: with 7 days, 9 gives 2, and -1 gives -1 + 7 = 6.
  const int day = ((stored % days) + days) % days;
  const std::vector<std::shared_ptr<DailyRewardSO>> rewards =
      ApplyDailyRewardOverrides(dailyRewardSOList, dailyRewardSOList, ReadDailyRewardRemoteData());
  const DailyRewardSO* reward = rewards[static_cast<std::size_t>(day)].get();
  if (!reward) return false;
  if (!clock) clock = std::make_shared<TimeManagerClock>();
  // Must match the key DailyReward builds from its id, or the slot's timer is not found.
  const std::string key = std::string(TimeManager::DailyRewardPrefix) + std::to_string(reward->dayIndex);
  // No timer: the day turned ready (its timer was removed) or never counted.
  if (!clock->HasTimer(key)) return true;
  if (!clock->IsNetworkTime()) return false;
  // A stored moment ahead of the clock counts as 0 elapsed, so the full countdown still remains.
  const double elapsed = std::max(0.0, clock->CurrentTime() - clock->GetActionTime(key));
  return reward->CountdownTime() - elapsed <= 0.0;
}

void DailyRewardController::OpenDailyRewardScreen() {
  if (ScreenManager* screens = ScreenManager::Instance(); screens && dailyRewardScreen) {
    screens->LoadScreen(dailyRewardScreen.get(), true, false, 0.f);
  }
}

bool DailyRewardController::OpenIfDue() {
  ReadPlayCounts();
  // With a start session of 3, a play count of 2 stops here before the remote data is read.
  if (playCount < dailyRewardStartSession || !IsDailyRewardCountdownOver()) return false;
  OpenDailyRewardScreen();
  return true;
}

}  // namespace crag
