/*
 * Turns a tree of skills into one line of text by recursion: DescribeSkill names the leaves and
 * hands groups to Group, which calls DescribeSkill again for each child.
 */
#include "content/samples/SkillDescription.h"

#include "samples/skills/LeafSkills.h"
#include "samples/skills/ParallelSkills.h"
#include "samples/skills/SequenceSkills.h"

namespace crag::samples {
namespace {

std::string Group(const char* kind, const SkillChildList& children) {
  std::string text = std::string(kind) + " [";
  bool first = true;
  for (const SkillPtr& child : children.Snapshot()) {
    // The separator goes before each child but the first, so an empty group reads "Sequence []".
    text += (first ? "" : ", ") + DescribeSkill(child.get());
    first = false;
  }
  return text + "]";
}

}  // namespace

std::string DescribeSkill(const ISkill* skill) {
  // Null is a valid input, so callers can pass the result of get() unchecked.
  if (!skill) return "none";
  if (dynamic_cast<const Burn*>(skill)) return "Burn";
  if (dynamic_cast<const Fireball*>(skill)) return "Fireball";
  if (dynamic_cast<const Heal*>(skill)) return "Heal";
  if (dynamic_cast<const MeleeAttack*>(skill)) return "Melee";
  if (dynamic_cast<const Shield*>(skill)) return "Shield";
  if (const auto* sequence = dynamic_cast<const SequenceSkills*>(skill)) return Group("Sequence", sequence->children());
  if (const auto* parallel = dynamic_cast<const ParallelSkills*>(skill)) {
    return Group(parallel->isRunning() ? "<color=#FFC107>Parallel*</color>" : "Parallel", parallel->children());
  }
  return "skill";
}

}  // namespace crag::samples
