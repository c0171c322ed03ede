#pragma once
// The garage as a plain stand-in, registered as a screen template until the garage menus replace it. Its button is
// named so scripted input can press it ("PlayButton").

#include <string_view>

namespace crag {

class NorvaneScreen;

struct PlaceholderScreens {
  static constexpr std::string_view GarageTemplate = "PlaceholderGarageScreen";

  // Registers the templates once; later calls do nothing.
  static void Register();
  [[nodiscard]] static NorvaneScreen* Garage();
};

}  // namespace crag
