/*
 * Walks the child list by index under one version number, so a child that edits this group's list
 * makes the next step throw.
 */
#include "samples/skills/SequenceSkills.h"

#include "samples/common/SampleErrors.h"

namespace crag::samples {

void SequenceSkills::Use() {
  const std::uint64_t version = children_.BeginWalk();
  SkillPtr child;
  for (std::size_t i = 0; children_.NextInWalk(version, i, child); ++i) {
    if (!child) throw NullReferenceError("Object reference not set to an instance of an object (an empty entry in a skill sequence).");
    child->Use();
  }
}

}  // namespace crag::samples
