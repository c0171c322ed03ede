#include "samples/skills/ParallelSkills.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/World.h"
#include "engine/net/DispatchQueue.h"
#include "engine/net/MainThreadDispatcher.h"
#include "samples/common/SampleErrors.h"
#include "samples/skills/SkillWorkerPool.h"

namespace crag::samples {
namespace {

struct SkillTask {
  SkillPtr skill;
  std::atomic<bool> done{false};
  std::exception_ptr failure;  // kept with the task, never reported
};

// One run of a group: its pending tasks and where it resumes.
struct ParallelRun {
  std::shared_ptr<std::atomic<bool>> running;
  std::shared_ptr<engine::DispatchQueue> mainQueue;  // null: resume on the finishing worker
  std::mutex mutex;
  std::vector<std::shared_ptr<SkillTask>> pending;
  bool over = false;

  // One wait after another: take out a finished task, as long as one is there; the run is over once none is
  // pending. Called inline by Use, then once per finished task from the resume context.
  void Advance() {
    std::lock_guard lock(mutex);
    if (over) return;
    for (bool tookOne = true; tookOne && !pending.empty();) {
      tookOne = false;
      for (auto it = pending.begin(); it != pending.end(); ++it) {
        if ((*it)->done.load()) {
          pending.erase(it);
          tookOne = true;
          break;
        }
      }
    }
    if (pending.empty()) {
      over = true;
      running->store(false);
    }
  }
};

void RunTask(const std::shared_ptr<ParallelRun>& run, SkillTask& task) {
  try {
    if (!task.skill) throw NullReferenceError("Object reference not set to an instance of an object (an empty entry in a parallel skill group).");
    task.skill->Use();
  } catch (...) {
    task.failure = std::current_exception();
  }
  task.done.store(true);
  if (run->mainQueue) {
    run->mainQueue->Post([run] { run->Advance(); });
  } else {
    run->Advance();
  }
}

}  // namespace

void ParallelSkills::Use() {
  if (children_.Count() == 0) return;
  bool idle = false;
  if (!running_->compare_exchange_strong(idle, true)) return;

  SkillWorkerPool* pool = SkillWorkerPool::OfThisThread();
  auto run = std::make_shared<ParallelRun>();
  run->running = running_;
  if (!pool) {
    engine::World& world = engine::World::Current();
    pool = &world.System<SkillWorkerPool>();
    run->mainQueue = world.System<engine::MainThreadDispatcher>().Queue();
  }
  for (SkillPtr& child : children_.Snapshot()) {
    auto task = std::make_shared<SkillTask>();
    task->skill = std::move(child);
    run->pending.push_back(std::move(task));
  }
  // The pending list is complete before any task can finish.
  const std::vector<std::shared_ptr<SkillTask>> started = run->pending;
  for (const std::shared_ptr<SkillTask>& task : started) {
    if (!pool->Submit([run, task] { RunTask(run, *task); })) task->done.store(true);  // the pool is ending
  }
  run->Advance();
}

}  // namespace crag::samples
