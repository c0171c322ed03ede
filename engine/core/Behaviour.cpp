/*
 * Keeps the enabled flag and forwards routine work to the current world, naming this behaviour as
 * the owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

namespace engine {

Behaviour::~Behaviour() {
  // Destruction can happen when no world is current, and then there is nothing to stop.
  if (World* world = World::TryCurrent()) world->Routines().StopAllOf(this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshEnabledState();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!isActiveAndEnabled()) return {};  // an inactive behaviour cannot run routines
  return World::Current().Routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
  if (!handle.IsNull()) World::Current().Routines().Stop(handle);
  handle = {};
}

void Behaviour::StopAllRoutines() { World::Current().Routines().StopAllOf(this); }

}  // namespace engine
