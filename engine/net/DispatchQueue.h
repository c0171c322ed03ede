#pragma once
// The thread-safe half of the main-thread dispatcher: any thread posts, the main thread takes what is due. Once
// closed (its world is gone) posts are refused and the tasks dropped, so a late worker callback never runs
// against a dead world.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class DispatchQueue {
 public:
  using Task = std::function<void()>;

  // False (and the task dropped) once closed.
  bool Post(Task task);
  // Due `delaySeconds` of real time after the first TakeDue that sees it.
  bool PostAfter(double delaySeconds, Task task);

  // Main thread: appends the tasks due at `now` (seconds of real time), in posting order.
  void TakeDue(double now, std::vector<Task>& out);
  [[nodiscard]] bool HasPending() const;

  // Refuses further posts and drops what is queued. The dropped tasks are destroyed on the calling thread.
  void Close();
  [[nodiscard]] bool IsClosed() const;

 private:
  struct Delayed {
    double delaySeconds = 0.0;
    double dueAt = -1.0;   // set when first seen by TakeDue
    Task task;
  };

  mutable std::mutex mutex_;
  std::vector<Task> ready_;
  std::vector<Delayed> delayed_;
  bool closed_ = false;
};

}  // namespace engine
