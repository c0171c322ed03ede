#pragma once
// The five single rewards. In the prototype a reward grants nothing real: giving it, or showing its screen,
// writes one fixed line to the engine log. They hold no children and ignore the chest operations.

#include "samples/rewards/IReward.h"

namespace crag::samples {

class RewardCoin final : public IReward {
 public:
  RewardCoin() = default;
  void GiveReward() override;
  void AddReward(std::shared_ptr<IReward> /*reward*/) override {}
  void RemoveReward(const std::shared_ptr<IReward>& /*reward*/) override {}
  void ClearRewards() override {}
  void ShowRewardScreen() override;
  [[nodiscard]] std::string_view ClassName() const override { return "RewardCoin"; }
};

class RewardDiamond final : public IReward {
 public:
  RewardDiamond() = default;
  void GiveReward() override;
  void AddReward(std::shared_ptr<IReward> /*reward*/) override {}
  void RemoveReward(const std::shared_ptr<IReward>& /*reward*/) override {}
  void ClearRewards() override {}
  void ShowRewardScreen() override;
  [[nodiscard]] std::string_view ClassName() const override { return "RewardDiamond"; }
};

class RewardFuel final : public IReward {
 public:
  RewardFuel() = default;
  void GiveReward() override;
  void AddReward(std::shared_ptr<IReward> /*reward*/) override {}
  void RemoveReward(const std::shared_ptr<IReward>& /*reward*/) override {}
  void ClearRewards() override {}
  void ShowRewardScreen() override;
  [[nodiscard]] std::string_view ClassName() const override { return "RewardFuel"; }
};

class RewardSpeed final : public IReward {
 public:
  RewardSpeed() = default;
  void GiveReward() override;
  void AddReward(std::shared_ptr<IReward> /*reward*/) override {}
  void RemoveReward(const std::shared_ptr<IReward>& /*reward*/) override {}
  void ClearRewards() override {}
  void ShowRewardScreen() override;
  [[nodiscard]] std::string_view ClassName() const override { return "RewardSpeed"; }
};

class RewardTime final : public IReward {
 public:
  RewardTime() = default;
  void GiveReward() override;
  void AddReward(std::shared_ptr<IReward> /*reward*/) override {}
  void RemoveReward(const std::shared_ptr<IReward>& /*reward*/) override {}
  void ClearRewards() override {}
  void ShowRewardScreen() override;
  [[nodiscard]] std::string_view ClassName() const override { return "RewardTime"; }
};

}  // namespace crag::samples
