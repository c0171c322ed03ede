#pragma once
// Marks bridge tiles in level scenes, in the editor as in play; it has no fields and no behaviour, and nothing
// reads it.

#include "engine/core/Behaviour.h"

namespace crag {

class OnBridgeTileScript : public engine::Behaviour {};

}  // namespace crag
