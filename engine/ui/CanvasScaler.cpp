/*
 * Computes screen pixels per canvas unit from the public settings and the screen values passed in,
 * with 1 as the fallback for settings that are zero or negative.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor > 0.f ? scaleFactor : 1.f;
    case ScaleMode::ConstantPhysicalSize:
      return (dpi > 0.f && defaultSpriteDpi > 0.f) ? dpi / defaultSpriteDpi : 1.f;
    case ScaleMode::ScaleWithScreenSize:
      break;
  }
  if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
  // Sizes below 1 are raised to 1, which keeps both ratios above zero as log2 needs.
  const float wRatio = static_cast<float>(std::max(screenWidth, 1)) / referenceResolution.x;
  const float hRatio = static_cast<float>(std::max(screenHeight, 1)) / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(wRatio, hRatio);
    case ScreenMatchMode::Shrink:
      return std::max(wRatio, hRatio);
    case ScreenMatchMode::MatchWidthOrHeight: {
      const float t = std::clamp(matchWidthOrHeight, 0.f, 1.f);
      const float logWidth = std::log2(wRatio);
      const float logHeight = std::log2(hRatio);
      // Blending logarithms lets doubling and halving cancel out: ratios 2 and 0.5 at t = 0.5 give
      // exp2(0) = 1, where a plain average would give 1.25.
      return std::exp2(logWidth + (logHeight - logWidth) * t);
    }
  }
  return 1.f;
}

}  // namespace engine
