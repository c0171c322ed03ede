#pragma once
// Marks the showroom's camera target, the object the garage camera stands on. It does nothing else.

#include "engine/core/Behaviour.h"

namespace crag {

class GarageOnCamTargetScript : public engine::Behaviour {};

}  // namespace crag
