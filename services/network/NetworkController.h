#pragma once
// The game's answer to "is the device online", a start-up step that finishes at once, and a reachability poll
// every 15 s of game time (it stands still while the game is paused) that refreshes the answer when the device's
// reachability changes and starts the analytics SDK when the device comes online while the SDK is not ready.

#include "engine/app/NetworkReachability.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/loading/ISequenceOrder.h"

namespace crag {

class NetworkController : public engine::Behaviour, public ISequenceOrder {
 public:
  static constexpr float PollSeconds = 15.f;

  // The stored component, else the one found in the loaded scenes (then stored); null when there is none.
  [[nodiscard]] static NetworkController* Instance();
  // HasAccessToInternet of the instance; without one, the platform's reachability.
  [[nodiscard]] static bool IsOnline();

  [[nodiscard]] bool HasAccessToInternet() const { return hasAccessToInternet; }
  [[nodiscard]] bool IsInitialized() const { return isInitialized; }

  void Run() override;
  [[nodiscard]] bool IsFinished() override { return isInitialized; }
  void StartReachabilityPoll();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ReachabilityPollRoutine();

  static inline engine::Ref<NetworkController> instance;
  bool hasAccessToInternet = false;
  bool isInitialized = false;
  engine::NetworkReachability lastReachability = engine::NetworkReachability::NotReachable;
  engine::RoutineHandle pollRoutine;
};

}  // namespace crag
