#pragma once
// A zone of the tutorial segment. The first collider to enter it (any collider, once in the zone's life) makes it
// the tutorial's active zone, which first deactivates the zone before; it deactivates itself after
// maximumTriggerDuration seconds of game time unless a later zone did first. Its delayed steps run as its own
// routines, so stopping the zone's routines cancels every step still pending.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace crag {

class TutorialController;

class TutorialTriggerBase : public engine::Behaviour {
 public:
  TutorialTriggerBase() = default;
  // Designer fields only: a copy has not fired.
  TutorialTriggerBase(const TutorialTriggerBase& other)
      : engine::Behaviour(other), maximumTriggerDuration(other.maximumTriggerDuration) {}
  ~TutorialTriggerBase() override = default;

  float maximumTriggerDuration = 4.f;  // game seconds
  bool hasFired = false;
  engine::Ref<TutorialController> controller;

  virtual void Deactivate() = 0;
  virtual void Activate() = 0;

  // Runs `action` once after `seconds` of game time, or of real time.
  void InvokeAfterDelay(std::function<void()> action, float seconds);
  void InvokeAfterRealtimeDelay(std::function<void()> action, float seconds);

  void OnTriggerEnter(engine::Collider* other) override;

 protected:
  // The controller this zone acts on (the one that activated it); null when it is gone.
  [[nodiscard]] TutorialController* Controller() const;

 private:
  static engine::Routine Delayed(std::function<void()> action, float seconds);
  static engine::Routine DelayedRealtime(std::function<void()> action, float seconds);
};

}  // namespace crag
