#pragma once
// The phone's app-tracking consent prompt, as a local stand-in. The desktop, like the Android phones the game
// ships on, has no such prompt: the status starts NotDetermined and a request answers Authorized, unless the test
// controls say Denied (failNext), never answer, answer late or answer on a worker thread.

#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/core/WorldSystem.h"
#include "engine/sdk/SdkCallbacks.h"

namespace engine {

class World;

enum class TrackingAuthorization : std::uint8_t { NotDetermined, Restricted, Denied, Authorized };

class TrackingConsent final : public WorldSystem {
 public:
  explicit TrackingConsent(World& world) : callbacks_(world) {}
  [[nodiscard]] static TrackingConsent& Current();

  [[nodiscard]] TrackingAuthorization Status() const { return status_.load(); }
  void RequestAuthorization(std::function<void(TrackingAuthorization)> onAnswered);

  [[nodiscard]] SdkTestControls& testControls() { return callbacks_.controls(); }

 private:
  std::atomic<TrackingAuthorization> status_{TrackingAuthorization::NotDetermined};
  SdkCallbacks callbacks_;  // last: its destructor waits for worker callbacks that write status_
};

}  // namespace engine
