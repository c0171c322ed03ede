/*
 * Keeps one optional vector behind a mutex that is held only for short list steps, never while a
 * child's code runs. Edits raise the version that a walk compares at each step, and the
 * containment search recurses over a copy.
 */
#include "samples/skills/SkillChildList.h"

#include <algorithm>

#include "samples/common/SampleErrors.h"

namespace crag::samples {

// Callers already hold mutex_, which one thread must not lock twice.
void SkillChildList::RequireList() const {
  if (!children_) throw NullReferenceError("Object reference not set to an instance of an object (the group has no child list yet; Clear creates it).");
}

void SkillChildList::Add(SkillPtr skill) {
  // Checked before the lock: the check walks the new child's own lists.
  if (skill && skill->IsOrContains(owner_)) {
    // If group A already holds B, adding A to B ends here, because A's search finds B.
    throw InvalidOperationError("A skill group cannot hold itself, directly or through another group.");
  }
  std::lock_guard lock(mutex_);
  RequireList();
  children_->push_back(std::move(skill));
  ++version_;
}

void SkillChildList::Remove(const SkillPtr& skill) {
  std::lock_guard lock(mutex_);
  RequireList();
  auto it = std::find(children_->begin(), children_->end(), skill);
  // Only the first of several equal entries goes; a skill not in the list leaves the version
  // alone, so walks continue.
  if (it == children_->end()) return;
  children_->erase(it);
  ++version_;
}

void SkillChildList::Clear() {
  std::lock_guard lock(mutex_);
  if (!children_) {
    children_.emplace();
    return;
  }
  children_->clear();
  ++version_;
}

bool SkillChildList::Exists() const {
  std::lock_guard lock(mutex_);
  return children_.has_value();
}

std::size_t SkillChildList::Count() const {
  std::lock_guard lock(mutex_);
  return children_ ? children_->size() : 0;
}

std::vector<SkillPtr> SkillChildList::Snapshot() const {
  std::lock_guard lock(mutex_);
  return children_ ? *children_ : std::vector<SkillPtr>{};
}

bool SkillChildList::Holds(const ISkill& skill) const {
  for (const SkillPtr& child : Snapshot()) {
    if (child && child->IsOrContains(skill)) return true;
  }
  return false;
}

std::uint64_t SkillChildList::BeginWalk() const {
  std::lock_guard lock(mutex_);
  RequireList();
  return version_;
}

bool SkillChildList::NextInWalk(std::uint64_t version, std::size_t index, SkillPtr& out) const {
  std::lock_guard lock(mutex_);
  // Tested before the index, so a list cleared mid-walk throws instead of looking finished.
  if (version != version_) {
    throw InvalidOperationError("Collection was modified; enumeration operation may not execute.");
  }
  if (index >= children_->size()) return false;
  out = (*children_)[index];
  return true;
}

}  // namespace crag::samples
