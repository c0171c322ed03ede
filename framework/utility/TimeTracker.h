#pragma once
// Remembers the game time at which it started, so the session-launch report can say how long start-up took.
// It lives on the loading controller's object, which survives into the game scene, so Instance() still finds it
// from there.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace crag {

class TimeTracker : public engine::Behaviour {
 public:
  // The claimed tracker, else the first one found in the loaded scenes (then kept); null when there is none.
  [[nodiscard]] static TimeTracker* Instance();

  // Game time now minus the time when this tracker started (the time since the world started, before that).
  [[nodiscard]] float GetTimeDifferenceSinceLaunch() const;

  void Awake() override;
  void Start() override;

 private:
  static inline engine::Ref<TimeTracker> instance;
  float startTime = 0.f;
};

}  // namespace crag
