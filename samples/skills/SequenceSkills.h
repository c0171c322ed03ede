#pragma once
// A group that uses its children one after another, in list order, on the calling thread. A failing or missing
// child stops the walk and the failure goes to the caller; the children before it stay used.

#include "samples/skills/ISkill.h"
#include "samples/skills/SkillChildList.h"

namespace crag::samples {

class SequenceSkills final : public ISkill {
 public:
  SequenceSkills() = default;

  void Use() override;
  void Add(std::shared_ptr<ISkill> skill) override { children_.Add(std::move(skill)); }
  void Remove(const std::shared_ptr<ISkill>& skill) override { children_.Remove(skill); }
  void Clear() override { children_.Clear(); }
  [[nodiscard]] bool IsOrContains(const ISkill& skill) const override {
    return this == &skill || children_.Holds(skill);
  }

  [[nodiscard]] const SkillChildList& children() const { return children_; }

 private:
  SkillChildList children_{*this};
};

}  // namespace crag::samples
