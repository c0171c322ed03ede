#pragma once
// How the garage's tab screens ask the garage main menu for another tab (close buttons go back to the vehicle
// tab, the booster gift notice to the booster tab). The tabs never hold the main menu themselves: while the main
// menu is not part of the build, a request logs one warning and does nothing.

namespace crag {

struct GarageTabLink {
  static constexpr int StageTab = 0;
  static constexpr int VehicleTab = 1;
  static constexpr int UpgradeTab = 2;
  static constexpr int BoosterTab = 3;

  // True when a garage main menu took the request.
  static bool LoadChosenScreen(int index);
};

}  // namespace crag
