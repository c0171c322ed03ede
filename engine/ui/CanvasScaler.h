#pragma once
// Sets a screen-space canvas's scale factor from the screen. "Scale with screen size" compares the screen with a
// reference resolution (960x540 here): Expand takes the smaller of the width and height ratios, so the whole
// reference area always fits and the canvas grows along the other axis; Shrink takes the larger; match-width-
// or-height blends the two ratios logarithmically. Constant pixel size uses a fixed factor, constant physical
// size the screen's dpi against the sprites' dpi.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasScaler final : public UIBehaviour {
 public:
  enum class ScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode : std::uint8_t { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{960.f, 540.f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0.f;   // 0 width, 1 height (MatchWidthOrHeight only)
  float scaleFactor = 1.f;          // ConstantPixelSize
  float defaultSpriteDpi = 96.f;    // ConstantPhysicalSize
  float referencePixelsPerUnit = 100.f;
  float dynamicPixelsPerUnit = 1.f; // world-space canvases

  [[nodiscard]] float ComputeScaleFactor(int screenWidth, int screenHeight, float dpi) const;
};

}  // namespace engine
