#pragma once
// The three top-level screens of a run as plain stand-ins (garage, in-game, fail), registered as screen templates
// until the menus replace them. Buttons are named so scripted input can press them ("PlayButton", "RetryButton",
// "GarageButton"); during a run the plain HUD is all there is.

#include <string_view>

namespace crag {

class NorvaneScreen;

struct PlaceholderScreens {
  static constexpr std::string_view GarageTemplate = "PlaceholderGarageScreen";
  static constexpr std::string_view InGameTemplate = "PlaceholderInGameScreen";
  static constexpr std::string_view FailTemplate = "PlaceholderFailScreen";

  // Registers the templates once; later calls do nothing.
  static void Register();
  [[nodiscard]] static NorvaneScreen* Garage();
  [[nodiscard]] static NorvaneScreen* InGame();
  [[nodiscard]] static NorvaneScreen* Fail();
};

}  // namespace crag
