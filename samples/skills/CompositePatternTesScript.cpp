/*
 * Looks entries up by index, stores the chosen one as the current skill and uses it, so the space
 * key later repeats the last choice.
 */
#include "samples/skills/CompositePatternTesScript.h"

#include "engine/input/Input.h"
#include "samples/common/SampleErrors.h"

namespace crag::samples {

SkillPtr CompositePatternTesScript::GetSkill(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= skills.size()) throw IndexOutOfRangeError(index, skills.size());
  return skills[static_cast<std::size_t>(index)];
}

void CompositePatternTesScript::Use() {
  if (currentSkill_) currentSkill_->Use();
}

void CompositePatternTesScript::Select(int index) {
  // A bad index throws before the assignment, so the previous current skill stays.
  currentSkill_ = GetSkill(index);
  Use();
}

void CompositePatternTesScript::CounterAttack() {
  currentSkill_ = GetSkill(0);
  if (!currentSkill_) throw NullReferenceError("Object reference not set to an instance of an object (no group at the head of the skill list).");
  // Clearing first creates a skill group's child list, which Add needs, and on later calls keeps
  // three children from becoming six.
  currentSkill_->Clear();
  currentSkill_->Add(GetSkill(2));
  currentSkill_->Add(GetSkill(3));
  currentSkill_->Add(GetSkill(4));
  Use();
}

void CompositePatternTesScript::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Space)) InvokeGuarded("Using the current skill", [this] { Use(); });
}

}  // namespace crag::samples
