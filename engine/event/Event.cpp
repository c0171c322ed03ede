/*
 * Defines the owner check shared by all Event instantiations; null until set.
 */
#include "engine/event/Event.h"

namespace engine::detail {
OwnerAliveFn ownerAliveCheck = nullptr;
}
