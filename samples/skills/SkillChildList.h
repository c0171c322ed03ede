#pragma once
// The child list both skill groups keep. It does not exist until the first Clear; until then Add, Remove and a
// walk fail with a null-reference error. A lock guards it, because a group nested in a parallel group is used
// on a worker thread while the main thread may refill it, and a version number lets a walk notice that the list
// changed under it (the walk then fails instead of reading a list in flux).

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "samples/skills/ISkill.h"

namespace crag::samples {

class SkillChildList {
 public:
  // `owner` is the group the list belongs to; Add refuses a skill that is or holds the owner.
  explicit SkillChildList(const ISkill& owner) : owner_(owner) {}

  void Add(SkillPtr skill);
  void Remove(const SkillPtr& skill);
  void Clear();

  [[nodiscard]] bool Exists() const;
  [[nodiscard]] std::size_t Count() const;  // 0 without a list
  // A copy of the entries (empty without a list), for a parallel run and for the containment check.
  [[nodiscard]] std::vector<SkillPtr> Snapshot() const;
  [[nodiscard]] bool Holds(const ISkill& skill) const;  // some descendant is or holds `skill`

  // A walk: Begin fails without a list and returns the version; Next gives entry `index` (false past the end)
  // and fails when the list changed since Begin.
  [[nodiscard]] std::uint64_t BeginWalk() const;
  [[nodiscard]] bool NextInWalk(std::uint64_t version, std::size_t index, SkillPtr& out) const;

 private:
  void RequireList() const;

  const ISkill& owner_;
  mutable std::mutex mutex_;
  std::optional<std::vector<SkillPtr>> children_;
  std::uint64_t version_ = 0;
};

}  // namespace crag::samples
