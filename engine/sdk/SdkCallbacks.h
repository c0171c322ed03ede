#pragma once
// How an SDK stand-in calls back: on the main thread through the dispatcher, shaped by its test controls, and
// never after the stand-in is gone (its world ended).

#include <functional>
#include <memory>

#include "engine/net/MainThreadDispatcher.h"
#include "engine/sdk/SdkTestControls.h"

namespace engine {

class World;

class SdkCallbacks {
 public:
  explicit SdkCallbacks(World& world);
  ~SdkCallbacks() = default;
  SdkCallbacks(const SdkCallbacks&) = delete;
  SdkCallbacks& operator=(const SdkCallbacks&) = delete;

  [[nodiscard]] SdkTestControls& controls() { return controls_; }

  // Runs `callback` at the next dispatch, or delaySeconds later, or never while neverComplete.
  void Schedule(std::function<void()> callback);

 private:
  MainThreadDispatcher& dispatcher_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  SdkTestControls controls_;
};

}  // namespace engine
