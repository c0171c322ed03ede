/*
 * Registers the skip amount and the skip action with the debug panel, and hands the amount to the
 * vehicle loader when the action runs.
 */
#include "game/vehicle/LevelDebugOptions.h"

#include "game/vehicle/VehicleLoader.h"

namespace crag {

void LevelDebugOptions::DescribeOptions(Description& description) const {
  description.AddProperty("LevelSkipAmount", &LevelDebugOptions::LevelSkipAmount,
                          &LevelDebugOptions::SetLevelSkipAmount, "Level Management");
  description.AddAction("SkipLevels", &LevelDebugOptions::SkipLevels, "Level Management");
}

void LevelDebugOptions::SetLevelSkipAmount(int value) {
  // Stored before the notification, so a listener that reads the property back gets the new value.
  _levelSkipAmount = value;
  OnPropertyChanged("LevelSkipAmount");
}

void LevelDebugOptions::SkipLevels() {
  if (VehicleLoader* loader = VehicleLoader::Instance()) loader->PlacePlayerToLevel(LevelSkipAmount());
}

}  // namespace crag
