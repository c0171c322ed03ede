#pragma once
// A small pool of worker threads for the parallel skill group, one per world (made on first use and ended with
// the world). Tasks run in the order they were submitted, on whichever worker is free. When the pool ends, the
// workers finish the task in hand and join; tasks still queued are dropped (destroyed without running), which
// frees whatever they hold.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace crag::samples {

class SkillWorkerPool final : public engine::WorldSystem {
 public:
  using Task = std::function<void()>;
  static constexpr std::size_t kDefaultWorkers = 3;

  SkillWorkerPool() : SkillWorkerPool(kDefaultWorkers) {}
  explicit SkillWorkerPool(std::size_t workers);
  ~SkillWorkerPool() override;
  SkillWorkerPool(const SkillWorkerPool&) = delete;
  SkillWorkerPool& operator=(const SkillWorkerPool&) = delete;

  // Any thread. A task must not throw (the parallel group catches its children's failures); false, and the
  // task dropped, once the pool is stopping.
  bool Submit(Task task);
  // The pool whose worker runs the calling thread, or null on any other thread.
  [[nodiscard]] static SkillWorkerPool* OfThisThread();
  [[nodiscard]] std::size_t WorkerCount() const { return workers_.size(); }

 private:
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Task> queue_;
  bool stopping_ = false;
  std::vector<std::jthread> workers_;  // last: the threads start once the queue exists
};

}  // namespace crag::samples
