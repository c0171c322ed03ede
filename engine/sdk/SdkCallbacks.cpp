#include "engine/sdk/SdkCallbacks.h"

#include "engine/core/World.h"

namespace engine {

SdkCallbacks::SdkCallbacks(World& world) : dispatcher_(world.System<MainThreadDispatcher>()) {}

void SdkCallbacks::Schedule(std::function<void()> callback) {
  if (controls_.neverComplete) return;
  std::weak_ptr<int> alive = alive_;
  dispatcher_.PostAfter(controls_.delaySeconds, [alive, callback = std::move(callback)] {
    if (alive.lock()) callback();
  });
}

}  // namespace engine
