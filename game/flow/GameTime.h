#pragma once
// The one way game code reads the clock and changes the time scale, so that every change of the scale is
// announced. OnTimeScaleChanged fires on every SetTimeScale, also when the value does not change (the engine's
// own event fires only on a change); its listeners run after the new scale is in force.
//
// The event belongs to the current world, so listeners of one world never hear another's.

#include "engine/event/Event.h"

namespace crag {

class GameTime {
 public:
  GameTime() = delete;

  [[nodiscard]] static float Time();               // scaled seconds since play started
  [[nodiscard]] static float DeltaTime();          // the frame's scaled delta; the fixed step inside FixedUpdate
  [[nodiscard]] static float UnscaledTime();
  [[nodiscard]] static float FixedDeltaTime();
  [[nodiscard]] static float UnscaledDeltaTime();
  [[nodiscard]] static float TimeScale();
  [[nodiscard]] static float RealtimeSinceStartup();

  static void SetTimeScale(float value);
  [[nodiscard]] static engine::Event<>& OnTimeScaleChanged();
};

}  // namespace crag
