#pragma once
// One reward or a chest of rewards, given alike. Rewards are shared by reference: a chest's children are the very
// objects of the manager's list.

#include <memory>
#include <string_view>

namespace crag::samples {

class IReward {
 public:
  virtual ~IReward() = default;
  IReward() = default;
  IReward(const IReward&) = delete;
  IReward& operator=(const IReward&) = delete;

  virtual void GiveReward() = 0;
  virtual void AddReward(std::shared_ptr<IReward> reward) = 0;
  virtual void RemoveReward(const std::shared_ptr<IReward>& reward) = 0;
  virtual void ClearRewards() = 0;
  virtual void ShowRewardScreen() = 0;

  // The class's own name ("RewardCoin", "RewardChest", ...): the manager finds rewards by it.
  [[nodiscard]] virtual std::string_view ClassName() const = 0;
  // True when `reward` is this reward or sits somewhere inside it; a chest refuses a child that holds it.
  [[nodiscard]] virtual bool IsOrContains(const IReward& reward) const { return this == &reward; }
};

using RewardPtr = std::shared_ptr<IReward>;

}  // namespace crag::samples
