#pragma once
// A group that starts every child at once, each as a task on the world's skill worker pool, and returns. The
// run then waits for its tasks one at a time; each wait that finds no finished task ends the call, and the run
// resumes on the context it was started from: the main thread's work queue when Use was called there (so the
// bookkeeping only ever runs on the main thread), the finishing worker when a nested group was used on a worker.
// A child that fails ends its task like any other. While a run is in progress, Use does nothing.
//
// A run holds what it uses (the children, its tasks and the group's running flag) by shared ownership, so the
// group, its driver or its scene may go while workers still run: the run finishes on its own and frees it all.

#include <atomic>
#include <memory>

#include "samples/skills/ISkill.h"
#include "samples/skills/SkillChildList.h"

namespace crag::samples {

class ParallelSkills final : public ISkill {
 public:
  ParallelSkills() = default;

  void Use() override;
  void Add(std::shared_ptr<ISkill> skill) override { children_.Add(std::move(skill)); }
  void Remove(const std::shared_ptr<ISkill>& skill) override { children_.Remove(skill); }
  void Clear() override { children_.Clear(); }
  [[nodiscard]] bool IsOrContains(const ISkill& skill) const override {
    return this == &skill || children_.Holds(skill);
  }

  [[nodiscard]] bool isRunning() const { return running_->load(); }
  [[nodiscard]] const SkillChildList& children() const { return children_; }

 private:
  SkillChildList children_{*this};
  std::shared_ptr<std::atomic<bool>> running_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace crag::samples
