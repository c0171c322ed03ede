/*
 * Checks an override's two values before storing either, and builds the resource key from prefix
 * and name.
 */
#include "menus/dailyreward/DailyRewardSO.h"

#include "framework/resources/NorvaneResourceManager.h"

namespace crag {

bool DailyRewardSO::ApplyOverride(int amount, int countdownHours) {
  if (amount < 0 || amount > MaxRewardAmount) return false;
  // The bound is 24 * 31: 744 hours pass, 745 are refused.
  if (countdownHours < 0 || static_cast<float>(countdownHours) > MaxCountdownHours) return false;
  rewardAmount = amount;
  countdownTime = static_cast<float>(countdownHours);
  return true;
}

void DailyRewardSO::BuildResourceKey() {
  resourceKey = std::string(NorvaneResourceManager::ResourceKey) + resourceName;
}

}  // namespace crag
