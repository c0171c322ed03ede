#include "menus/garage/GarageTabLink.h"

#include "engine/log/Log.h"

namespace crag {

bool GarageTabLink::LoadChosenScreen(int index) {
  // The garage main menu joins here: GarageScreenController::Instance()->LoadChosenScreen(index).
  static bool warned = false;
  if (!warned) {
    warned = true;
    engine::Log::Warning("Garage main menu not present: tab {} was not opened", index);
  }
  return false;
}

}  // namespace crag
