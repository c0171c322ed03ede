/*
 * Runs submitted tasks on threads that sleep until the shared queue has work. The mutex covers the
 * queue and the stopping flag, so once the destructor has set the flag and emptied the queue, no
 * later task can slip in.
 */
#include "samples/skills/SkillWorkerPool.h"

#include <algorithm>

namespace crag::samples {
namespace {

thread_local SkillWorkerPool* currentPool = nullptr;

}  // namespace

SkillWorkerPool::SkillWorkerPool(std::size_t workers) {
  // At least one worker is made, since with none a queued task would never run.
  workers_.reserve(std::max<std::size_t>(workers, 1));
  for (std::size_t i = 0; i < std::max<std::size_t>(workers, 1); ++i) {
    workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

SkillWorkerPool::~SkillWorkerPool() {
  std::deque<Task> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(queue_);
  }
  for (std::jthread& worker : workers_) worker.request_stop();
  wake_.notify_all();
  workers_.clear();  // joins
  // `dropped` goes here, on this thread, after every worker has stopped touching the pool.
}

bool SkillWorkerPool::Submit(Task task) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
  return true;
}

SkillWorkerPool* SkillWorkerPool::OfThisThread() { return currentPool; }

void SkillWorkerPool::Work(const std::stop_token& stop) {
  currentPool = this;
  for (;;) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      // Gives false only when a stop is requested and the queue is empty.
      if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs unlocked, because a nested parallel group calls Submit from inside its task.
    task();
  }
}

}  // namespace crag::samples
