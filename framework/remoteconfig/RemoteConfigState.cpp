/*
 * Fetches the state from the current world, so each world has its own.
 */
#include "framework/remoteconfig/RemoteConfigState.h"

#include "engine/core/World.h"

namespace crag {

RemoteConfigState& RemoteConfigState::Current() { return engine::World::Current().System<RemoteConfigState>(); }

}  // namespace crag
