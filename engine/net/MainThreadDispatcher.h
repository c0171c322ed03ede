#pragma once
// Runs work on the main thread at one fixed point of the frame: the input step, before any fixed step or Update.
// Worker threads (web requests, SDK stand-ins) post their completions here, so game code only ever sees them on
// the main thread and never in the middle of its own callbacks.
//
//   World::Current().System<MainThreadDispatcher>().Post([=] { ... });
//
// A task posted while the queue is being run waits for the next frame. A task that throws is logged as an error
// and the rest still run. When the world ends, what is still queued is dropped without running.

#include <memory>
#include <thread>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/net/DispatchQueue.h"

namespace engine {

class World;

class MainThreadDispatcher final : public WorldSystem {
 public:
  using Task = DispatchQueue::Task;

  explicit MainThreadDispatcher(World& world);
  ~MainThreadDispatcher() override;
  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  // The current world's dispatcher, made on first use.
  [[nodiscard]] static MainThreadDispatcher& Current();

  // Any thread.
  void Post(Task task) { queue_->Post(std::move(task)); }
  // Any thread; real seconds, counted from the frame that first sees the task.
  void PostAfter(double delaySeconds, Task task) { queue_->PostAfter(delaySeconds, std::move(task)); }

  // For workers that may outlive this system: posting to a closed queue drops the task.
  [[nodiscard]] const std::shared_ptr<DispatchQueue>& Queue() const { return queue_; }

  [[nodiscard]] bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

  void OnInput() override { RunDue(); }
  // Runs what is due now (the frame does this; tests and shutdown paths may too).
  void RunDue();

 private:
  World& world_;
  std::shared_ptr<DispatchQueue> queue_ = std::make_shared<DispatchQueue>();
  std::vector<Task> running_;
  std::thread::id mainThread_ = std::this_thread::get_id();
};

}  // namespace engine
