#pragma once
// Drives the reward prototype: six actions (bound to the sample scene's buttons) pick a reward of the list as the
// current one and give it at once; the chest actions first fill the list's chest with a fixed selection of the
// list's single rewards. The space key gives the current reward again. The list itself never changes.
//
// An empty list gives nothing and says so with one warning line. Any other failure (no chest in the list, a
// chest child missing from the list) goes to the action's invoker; the frame's key check is its own invoker and
// logs it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "samples/rewards/IReward.h"

namespace crag::samples {

class RewardManager final : public engine::Behaviour {
 public:
  enum class RewardType : std::int32_t { Chest = 0, Coin = 1, Diamond = 2, Fuel = 3, Speed = 4, Time = 5 };
  [[nodiscard]] static std::string_view MemberName(RewardType type);

  explicit RewardManager(std::vector<RewardPtr> rewards = {}) : rewardList_(std::move(rewards)) {}

  [[nodiscard]] RewardPtr GetRewardObject(RewardType rewardType) const;

  [[nodiscard]] const RewardPtr& CurrentReward() const { return currentReward_; }
  void SetCurrentReward(RewardPtr reward) { currentReward_ = std::move(reward); }

  // Scene data: a chest and one reward of each single kind.
  void SetRewardList(std::vector<RewardPtr> rewards) { rewardList_ = std::move(rewards); }
  [[nodiscard]] const std::vector<RewardPtr>& rewardList() const { return rewardList_; }

  void Coin() { GiveSingle(RewardType::Coin); }
  void Diamond() { GiveSingle(RewardType::Diamond); }
  void Speed() { GiveSingle(RewardType::Speed); }
  void Time() { GiveSingle(RewardType::Time); }
  void Chest1();
  void Chest2();

  void Update() override;

 private:
  void GiveReward();
  void GiveSingle(RewardType type);
  void GiveChest(std::initializer_list<RewardType> contents);
  [[nodiscard]] bool ListIsEmpty();

  RewardPtr currentReward_;
  std::vector<RewardPtr> rewardList_;
};

}  // namespace crag::samples
