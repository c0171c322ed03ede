#pragma once
// A generated screen recording for the pedal reader: a grey frame with a gas block and a brake block that turn
// to their pressed colours frame by frame as a pattern says. Written losslessly, so colours come back exact.

#include <filesystem>
#include <vector>

#include "engine/math/Vector2.h"

namespace crag::devtools::testing {

struct PedalFrame {
  bool gas = false;
  bool brake = false;
};

struct PedalVideoLayout {
  static constexpr int Width = 200;
  static constexpr int Height = 120;
  static constexpr int Rate = 24;
  // Bottom-left corners of the blocks (bottom-left origin).
  static constexpr int GasX = 130, GasY = 20;
  static constexpr int BrakeX = 20, BrakeY = 20;
  // Marker positions that put the blocks there (the markers sit 300 units above their blocks).
  [[nodiscard]] static engine::Vector2 GasMarker() { return {GasX, GasY + 300.f}; }
  [[nodiscard]] static engine::Vector2 BrakeMarker() { return {BrakeX, BrakeY + 300.f}; }
};

// One RGBA frame (row 0 at the top) showing the pedals as given.
[[nodiscard]] std::vector<std::uint8_t> PedalFramePixels(PedalFrame frame);
// Writes the frames as a lossless video; false when writing failed.
bool WritePedalVideo(const std::filesystem::path& path, const std::vector<PedalFrame>& frames);

}  // namespace crag::devtools::testing
