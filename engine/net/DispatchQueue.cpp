#include "engine/net/DispatchQueue.h"

#include <algorithm>

namespace engine {

bool DispatchQueue::Post(Task task) {
  std::unique_lock lock(mutex_);
  if (closed_) {
    lock.unlock();
    return false;
  }
  ready_.push_back(std::move(task));
  return true;
}

bool DispatchQueue::PostAfter(double delaySeconds, Task task) {
  if (delaySeconds <= 0.0) return Post(std::move(task));
  std::unique_lock lock(mutex_);
  if (closed_) {
    lock.unlock();
    return false;
  }
  delayed_.push_back({delaySeconds, -1.0, std::move(task)});
  return true;
}

void DispatchQueue::TakeDue(double now, std::vector<Task>& out) {
  std::lock_guard lock(mutex_);
  for (Task& task : ready_) out.push_back(std::move(task));
  ready_.clear();
  if (delayed_.empty()) return;
  for (Delayed& d : delayed_) {
    if (d.dueAt < 0.0) d.dueAt = now + d.delaySeconds;
  }
  // Due ones leave in the order they were posted.
  const auto firstLater = std::stable_partition(delayed_.begin(), delayed_.end(),
                                                [now](const Delayed& d) { return d.dueAt <= now; });
  for (auto it = delayed_.begin(); it != firstLater; ++it) out.push_back(std::move(it->task));
  delayed_.erase(delayed_.begin(), firstLater);
}

bool DispatchQueue::HasPending() const {
  std::lock_guard lock(mutex_);
  return !ready_.empty() || !delayed_.empty();
}

void DispatchQueue::Close() {
  std::vector<Task> dropped;
  std::vector<Delayed> droppedLater;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(ready_);
    droppedLater.swap(delayed_);
  }
}

bool DispatchQueue::IsClosed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

}  // namespace engine
