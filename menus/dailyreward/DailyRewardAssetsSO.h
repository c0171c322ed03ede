#pragma once
// The seven default rewards of the daily reward, in day order (assets/config/daily_rewards.json):
//   { "rewards": [ { "dayIndex": 0, "countdownTime": 24, "rewardAmount": 100, "resourceName": "Coin" }, ... ] }
// The daily reward screen and the automatic opening share these assets. Pictures are the screens' to set.

#include <memory>
#include <vector>

#include "engine/asset/ScriptableObject.h"
#include "engine/io/Json.h"
#include "menus/dailyreward/DailyRewardSO.h"

namespace crag {

class DailyRewardAssetsSO : public engine::ScriptableObject {
 public:
  std::vector<std::shared_ptr<DailyRewardSO>> rewards;
};

inline void from_json(const engine::Json& json, DailyRewardAssetsSO& asset) {
  asset.rewards.clear();
  for (const engine::Json& entry : json.at("rewards")) {
    auto reward = std::make_shared<DailyRewardSO>();
    reward->dayIndex = entry.value("dayIndex", static_cast<int>(asset.rewards.size()));
    reward->countdownTime = entry.value("countdownTime", reward->countdownTime);
    reward->rewardAmount = entry.value("rewardAmount", 0);
    reward->resourceName = entry.value("resourceName", std::string("Coin"));
    asset.rewards.push_back(std::move(reward));
  }
}

}  // namespace crag
