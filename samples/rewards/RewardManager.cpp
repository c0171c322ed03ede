/*
 * Picks rewards from a shared list by class name, remembers the chosen one as the current reward
 * and gives it. Update gives that same reward again on the space key, including a chest with the
 * contents it was last filled with.
 */
#include "samples/rewards/RewardManager.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "samples/common/SampleErrors.h"

namespace crag::samples {

std::string_view RewardManager::MemberName(RewardType type) {
  switch (type) {
    case RewardType::Chest: return "Chest";
    case RewardType::Coin: return "Coin";
    case RewardType::Diamond: return "Diamond";
    case RewardType::Fuel: return "Fuel";
    case RewardType::Speed: return "Speed";
    case RewardType::Time: return "Time";
  }
  return "";
}

// Coin looks for "RewardCoin"; the first match in list order wins, and null means there is none.
RewardPtr RewardManager::GetRewardObject(RewardType rewardType) const {
  const std::string className = "Reward" + std::string(MemberName(rewardType));
  for (const RewardPtr& reward : rewardList_) {
    if (reward && reward->ClassName() == className) return reward;
  }
  return nullptr;
}

void RewardManager::GiveReward() {
  if (currentReward_) currentReward_->GiveReward();
}

// More than a test: on an empty list it also drops the current reward, so the space key gives
// nothing afterwards.
bool RewardManager::ListIsEmpty() {
  if (!rewardList_.empty()) return false;
  currentReward_ = nullptr;
  engine::Log::Warning("The reward list is empty: there is no reward to give");
  return true;
}

void RewardManager::GiveSingle(RewardType type) {
  if (ListIsEmpty()) return;
  // A type missing from the list leaves the current reward null, and GiveReward then does nothing.
  currentReward_ = GetRewardObject(type);
  GiveReward();
}

void RewardManager::GiveChest(std::initializer_list<RewardType> contents) {
  if (ListIsEmpty()) return;
  currentReward_ = GetRewardObject(RewardType::Chest);
  if (!currentReward_) throw NullReferenceError("Object reference not set to an instance of an object (the reward list holds no chest).");
  // Must precede the adding: it creates the chest's list on first use and removes the contents of
  // the previous giving.
  currentReward_->ClearRewards();
  // A type with no reward is added as null, so Chest1 without a fuel reward gives the diamond and
  // then throws.
  for (RewardType type : contents) currentReward_->AddReward(GetRewardObject(type));
  GiveReward();
}

void RewardManager::Chest1() { GiveChest({RewardType::Diamond, RewardType::Fuel, RewardType::Speed}); }

void RewardManager::Chest2() {
  GiveChest({RewardType::Time, RewardType::Coin, RewardType::Speed, RewardType::Diamond});
}

void RewardManager::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Space)) InvokeGuarded("Giving the current reward", [this] { GiveReward(); });
}

}  // namespace crag::samples
