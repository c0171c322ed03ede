#pragma once
// A reward that bundles others and gives them one after another, depth first. Its child list does not exist
// until the first ClearRewards; until then adding, removing and giving fail with a null-reference error. A chest
// refuses a child that is the chest itself or holds it, so giving always ends.

#include <optional>
#include <vector>

#include "samples/rewards/IReward.h"

namespace crag::samples {

class RewardChest final : public IReward {
 public:
  RewardChest() = default;

  void GiveReward() override;
  void AddReward(std::shared_ptr<IReward> reward) override;
  void RemoveReward(const std::shared_ptr<IReward>& reward) override;
  void ClearRewards() override;
  void ShowRewardScreen() override;
  [[nodiscard]] std::string_view ClassName() const override { return "RewardChest"; }
  [[nodiscard]] bool IsOrContains(const IReward& reward) const override;

  [[nodiscard]] bool HasList() const { return childRewards_.has_value(); }
  [[nodiscard]] std::size_t ChildCount() const { return childRewards_ ? childRewards_->size() : 0; }

 private:
  void RequireList() const;

  std::optional<std::vector<RewardPtr>> childRewards_;
};

}  // namespace crag::samples
