/*
 * Delivers callbacks through the dispatcher or from worker threads, reading the controls when a
 * callback is scheduled, and cuts off both routes when the owner is destroyed.
 */
#include "engine/sdk/SdkCallbacks.h"

#include <chrono>

#include "engine/core/World.h"

namespace engine {

SdkCallbacks::SdkCallbacks(World& world) : dispatcher_(world.System<MainThreadDispatcher>()) {}

SdkCallbacks::~SdkCallbacks() {
  {
    // Setting the flag under the lock keeps a worker from missing the wake-up between its check
    // and its wait.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void SdkCallbacks::Schedule(std::function<void()> callback) {
  if (controls_.neverComplete) return;
  // The dispatcher may still hold the callback after this object is gone; the expired pointer then
  // makes it do nothing.
  std::weak_ptr<int> alive = alive_;
  dispatcher_.PostAfter(controls_.delaySeconds, [alive, callback = std::move(callback)] {
    if (alive.lock()) callback();
  });
}

void SdkCallbacks::ScheduleRaw(std::function<void()> callback) {
  if (!controls_.workerThread) {
    Schedule(std::move(callback));
    return;
  }
  if (controls_.neverComplete) return;
  const auto delay = std::chrono::duration<double>(controls_.delaySeconds);
  workers_.emplace_back([this, delay, callback = std::move(callback)] {
    {
      std::unique_lock lock(mutex_);
      // True means shutdown began during the delay, so the callback is dropped.
      if (stop_.wait_for(lock, delay, [this] { return stopping_; })) return;
    }
    callback();
  });
}

}  // namespace engine
