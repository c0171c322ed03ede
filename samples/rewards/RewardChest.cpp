/*
 * Implements a reward made of other rewards, where giving and containment checks recurse through
 * the children.
 */
#include "samples/rewards/RewardChest.h"

#include <algorithm>

#include "samples/common/SampleErrors.h"

namespace crag::samples {

void RewardChest::RequireList() const {
  if (!childRewards_) throw NullReferenceError("Object reference not set to an instance of an object (the chest has no reward list yet; ClearRewards creates it).");
}

// An empty entry stops the giving with an error, but the children before it have already been
// given.
void RewardChest::GiveReward() {
  RequireList();
  for (const RewardPtr& child : *childRewards_) {
    if (!child) throw NullReferenceError("Object reference not set to an instance of an object (an empty entry in a reward chest).");
    child->GiveReward();
  }
}

void RewardChest::AddReward(std::shared_ptr<IReward> reward) {
  RequireList();
  // Asks the newcomer whether it holds this chest, which would close a loop and make giving
  // recurse without end. A null reward passes and is stored; it fails only when the chest is
  // given.
  if (reward && reward->IsOrContains(*this)) {
    throw InvalidOperationError("A reward chest cannot hold itself, directly or through another chest.");
  }
  childRewards_->push_back(std::move(reward));
}

// Takes out the first match only, so a reward added twice stays once; an absent one is no error.
void RewardChest::RemoveReward(const std::shared_ptr<IReward>& reward) {
  RequireList();
  if (auto it = std::find(childRewards_->begin(), childRewards_->end(), reward); it != childRewards_->end()) {
    childRewards_->erase(it);
  }
}

void RewardChest::ClearRewards() {
  if (!childRewards_) childRewards_.emplace();
  childRewards_->clear();
}

void RewardChest::ShowRewardScreen() { throw NotImplementedError(); }

bool RewardChest::IsOrContains(const IReward& reward) const {
  if (this == &reward) return true;
  if (!childRewards_) return false;
  return std::any_of(childRewards_->begin(), childRewards_->end(),
                     [&](const RewardPtr& child) { return child && child->IsOrContains(reward); });
}

}  // namespace crag::samples
