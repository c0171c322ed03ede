/*
 * Forwards each clock call to the time manager, which is looked up anew every time, so no pointer
 * to it can go stale here. Without a manager the queries answer 0 or false and the changes are
 * dropped.
 */
#include "menus/dailyreward/DailyRewardClock.h"

#include "framework/time/TimeManager.h"

namespace crag {

double TimeManagerClock::CurrentTime() const {
  const TimeManager* manager = TimeManager::Instance();
  return manager ? static_cast<double>(manager->GetCurrentTime()) : 0.0;
}

bool TimeManagerClock::IsNetworkTime() const {
  const TimeManager* manager = TimeManager::Instance();
  // A slot with a stored timer keeps waiting while this is false.
  return manager && manager->HasNetworkTime();
}

bool TimeManagerClock::HasTimer(std::string_view key) const {
  const TimeManager* manager = TimeManager::Instance();
  return manager && manager->HasTimer(key);
}

double TimeManagerClock::GetActionTime(std::string_view key) const {
  const TimeManager* manager = TimeManager::Instance();
  return manager ? static_cast<double>(manager->GetActionTime(key)) : 0.0;
}

void TimeManagerClock::SetActionTime(std::string_view key) {
  if (TimeManager* manager = TimeManager::Instance()) manager->SetActionTime(key);
}

void TimeManagerClock::RemoveTimer(std::string_view key) {
  if (TimeManager* manager = TimeManager::Instance()) manager->RemoveTimer(key);
}

void TimeManagerClock::AddDailyReward(IDailyReward* reward) {
  if (TimeManager* manager = TimeManager::Instance()) manager->AddDailyReward(reward);
}

void TimeManagerClock::RemoveDailyReward(IDailyReward* reward) {
  // DailyReward::OnDestroy ends up here, possibly after the manager is gone; the call then does
  // nothing.
  if (TimeManager* manager = TimeManager::Instance()) manager->RemoveDailyReward(reward);
}

}  // namespace crag
