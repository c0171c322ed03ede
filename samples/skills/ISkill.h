#pragma once
// One skill or a group of skills, used alike. Skills are shared: the same object may sit in the driver's list and
// in several groups at once, so holders keep them through std::shared_ptr.

#include <memory>

namespace crag::samples {

class ISkill {
 public:
  virtual ~ISkill() = default;
  ISkill() = default;
  ISkill(const ISkill&) = delete;
  ISkill& operator=(const ISkill&) = delete;

  virtual void Use() = 0;
  virtual void Add(std::shared_ptr<ISkill> skill) = 0;
  virtual void Remove(const std::shared_ptr<ISkill>& skill) = 0;
  virtual void Clear() = 0;

  // True when `skill` is this skill or one of its descendants. Groups refuse a child that holds them, so a
  // group never ends up among its own descendants (using it would recurse without end).
  [[nodiscard]] virtual bool IsOrContains(const ISkill& skill) const { return this == &skill; }
};

using SkillPtr = std::shared_ptr<ISkill>;

}  // namespace crag::samples
