#pragma once
// How one live camera hands over to the next: a cut, or a timed blend along a curve.
// CameraBlendSettings picks a blend by the two cameras' object names; "**ANY CAMERA**" matches any name, and
// an exact pair wins over a wildcard one.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

enum class BlendStyle : std::uint8_t { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };

struct CameraBlendDefinition {
  BlendStyle style = BlendStyle::EaseInOut;
  float time = 2.0f;                            // seconds
  std::shared_ptr<const AnimationCurve> curve;  // Custom: read over 0..1

  CameraBlendDefinition() = default;
  CameraBlendDefinition(BlendStyle s, float seconds) : style(s), time(seconds) {}
  [[nodiscard]] bool IsCut() const { return style == BlendStyle::Cut || time <= 0.0f; }
  // Blend weight of the incoming camera at `t` (0..1 of the blend).
  [[nodiscard]] float Weight(float t) const;
};

struct CameraBlendSettings {
  static constexpr std::string_view kAnyCamera = "**ANY CAMERA**";
  struct Entry {
    std::string from;
    std::string to;
    CameraBlendDefinition blend;
  };
  std::vector<Entry> blends;

  // The blend from `from` to `to`, else `fallback`.
  [[nodiscard]] const CameraBlendDefinition& Find(std::string_view from, std::string_view to,
                                                  const CameraBlendDefinition& fallback) const;
};

}  // namespace engine
