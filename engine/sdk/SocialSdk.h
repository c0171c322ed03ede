#pragma once
// The social network's app-events SDK, as a local stand-in: Init with a completion callback and a callback for
// the SDK showing or hiding the game, then IsInitialized and app events (kept in memory, the newest kMaxRecords).
// Test controls: failNext (the completion comes but the SDK is not initialised), neverComplete, delaySeconds and
// workerThread (the callbacks run on a worker thread, as the phone SDK's may). IsInitialized may be read from the
// completion on any thread.

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/WorldSystem.h"
#include "engine/sdk/SdkCallbacks.h"

namespace engine {

class World;

class SocialSdk final : public WorldSystem {
 public:
  static constexpr std::size_t kMaxRecords = 1000;
  using InitCallback = std::function<void()>;
  using HideCallback = std::function<void(bool gameShown)>;

  explicit SocialSdk(World& world) : callbacks_(world) {}
  [[nodiscard]] static SocialSdk& Current();

  void Init(InitCallback onInitComplete, HideCallback onHideUnity = {});
  [[nodiscard]] bool IsInitialized() const { return initialized_.load(); }
  [[nodiscard]] int InitCalls() const { return initCalls_; }

  // Ignored (one warning) before the SDK is initialised.
  void LogAppEvent(std::string_view name);
  [[nodiscard]] const std::deque<std::string>& AppEvents() const { return appEvents_; }

  [[nodiscard]] SdkTestControls& testControls() { return callbacks_.controls(); }

 private:
  std::atomic<bool> initialized_{false};
  int initCalls_ = 0;
  std::deque<std::string> appEvents_;
  SdkCallbacks callbacks_;  // last: its destructor waits for worker callbacks that read the fields above
};

}  // namespace engine
