#pragma once
// How an SDK stand-in calls back, shaped by its test controls, and never after the stand-in is gone (its world
// ended): on the main thread through the dispatcher (the default), or, for the raw callbacks of SDKs that answer
// from their own threads, on a worker thread. Game code that receives a worker-thread callback must hop to the
// main thread itself (MainThreadDispatcher::Queue()).

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/MainThreadDispatcher.h"
#include "engine/sdk/SdkTestControls.h"

namespace engine {

class World;

class SdkCallbacks {
 public:
  explicit SdkCallbacks(World& world);
  // Waits for worker callbacks under way; those still waiting out a delay are dropped.
  ~SdkCallbacks();
  SdkCallbacks(const SdkCallbacks&) = delete;
  SdkCallbacks& operator=(const SdkCallbacks&) = delete;

  [[nodiscard]] SdkTestControls& controls() { return controls_; }

  // Runs `callback` on the main thread at the next dispatch, or delaySeconds later, or never while neverComplete.
  void Schedule(std::function<void()> callback);
  // Like Schedule, but on a worker thread while workerThread is set.
  void ScheduleRaw(std::function<void()> callback);

 private:
  MainThreadDispatcher& dispatcher_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  SdkTestControls controls_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine
