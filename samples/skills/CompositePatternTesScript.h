#pragma once
// The composite-pattern sample's driver: a designer-made list of skills, one of them current. The space bar uses
// the current skill; CounterAttack empties the group at the head of the list, fills it with entries 2, 3 and 4
// and uses it; Heal, Shield and MeleeAttack make entry 2, 3 or 4 current and use it. A failing step stops the
// operation and goes to its invoker (the steps before it stay in effect); the frame handler is its own invoker
// and logs the failure.

#include <vector>

#include "engine/core/Behaviour.h"
#include "samples/skills/ISkill.h"

namespace crag::samples {

class CompositePatternTesScript final : public engine::Behaviour {
 public:
  // Scene data: entry 0 a group, entries 2 to 4 the skills it combines (entry 1 is read by nothing).
  std::vector<SkillPtr> skills;

  [[nodiscard]] SkillPtr GetSkill(int index) const;
  void CounterAttack();
  // Bound to the scene's buttons (nothing in code calls them).
  void Heal() { Select(2); }
  void Shield() { Select(3); }
  void MeleeAttack() { Select(4); }

  [[nodiscard]] const SkillPtr& currentSkill() const { return currentSkill_; }

  void Update() override;

 private:
  void Use();
  void Select(int index);

  SkillPtr currentSkill_;
};

}  // namespace crag::samples
