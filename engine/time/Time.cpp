/*
 * Gives static access to the TimeState of whichever world is current, looked up again on each
 * call, so no time is stored here. Getters read single fields; setters limit their input before
 * storing it.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

TimeState& Time::State() { return World::Current().TimeData(); }

// Float loses precision as the value grows: near 100000 s neighbouring floats are about 0.008 s
// apart, so long spans need timeAsDouble().
float Time::time() { return static_cast<float>(State().time); }
double Time::timeAsDouble() { return State().time; }
float Time::deltaTime() {
  const TimeState& s = State();
  return s.inFixedTimeStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
float Time::timeScale() { return State().timeScale; }
int Time::frameCount() { return State().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
bool Time::inFixedTimeStep() { return State().inFixedTimeStep; }

void Time::SetTimeScale(float scale) {
  TimeState& s = State();
  // With 0 as the first argument, std::max also turns NaN into 0.
  scale = std::max(0.f, scale);
  if (scale == s.timeScale) return;
  // Stored before the event is raised, so listeners that read timeScale() see the new value.
  s.timeScale = scale;
  s.timeScaleChanged.Invoke(scale);
}

// The floor keeps the step positive; 0 or a negative value becomes 0.0001.
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(0.0001f, seconds); }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(0.0001f, seconds); }
Event<float>& Time::OnTimeScaleChanged() { return State().timeScaleChanged; }

}  // namespace engine
