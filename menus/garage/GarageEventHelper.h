#pragma once
// The garage's upgrade event: raised each time the current vehicle gains an upgrade level. It belongs to the
// current world, so listeners of one world never hear another's.

#include "engine/event/Event.h"

namespace crag {

class GarageEventHelper {
 public:
  GarageEventHelper() = delete;
  [[nodiscard]] static engine::Event<>& CarUpgraded();
};

}  // namespace crag
