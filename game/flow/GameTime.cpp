/*
 * Forwards clock reads to the engine and announces each time-scale change through an event held by
 * the current world, so a world must exist before the scale is set or a listener subscribes.
 */
#include "game/flow/GameTime.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace crag {
namespace {

// Holds the world's time-scale event; made on first use, gone with the world.
class GameTimeEvents final : public engine::WorldSystem {
 public:
  engine::Event<> timeScaleChanged;
};

}  // namespace

float GameTime::Time() { return engine::Time::time(); }
float GameTime::DeltaTime() { return engine::Time::deltaTime(); }
float GameTime::UnscaledTime() { return engine::Time::unscaledTime(); }
float GameTime::FixedDeltaTime() { return engine::Time::fixedDeltaTime(); }
float GameTime::UnscaledDeltaTime() { return engine::Time::unscaledDeltaTime(); }
float GameTime::TimeScale() { return engine::Time::timeScale(); }
float GameTime::RealtimeSinceStartup() { return engine::Time::realtimeSinceStartup(); }

void GameTime::SetTimeScale(float value) {
  engine::Time::SetTimeScale(value);
  OnTimeScaleChanged().Invoke();
}

// Returned by reference, so subscribing and invoking reach the same event; fetch it again after
// the world changes instead of keeping the reference.
engine::Event<>& GameTime::OnTimeScaleChanged() {
  return engine::World::Current().System<GameTimeEvents>().timeScaleChanged;
}

}  // namespace crag
