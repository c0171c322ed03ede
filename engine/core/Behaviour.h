#pragma once
// A component that can be enabled and disabled, and that owns routines. Disabling or destroying it stops
// every routine it started.

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
  ~Behaviour() override;

  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  [[nodiscard]] bool IsEnabledSelf() const override { return enabled_; }

  // Runs the routine to its first wait now; it then resumes at the frame points its waits name.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);   // resets the handle
  void StopAllRoutines();

 private:
  bool enabled_ = true;
};

}  // namespace engine
