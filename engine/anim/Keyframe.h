#pragma once
#include <cstdint>

namespace engine {

// One key of an AnimationCurve. Tangents are slopes (value per second); an infinite tangent on either side of
// a span makes the span a step that holds the left key's value.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v) : time(t), value(v) {}
  constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
  friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

// How a curve reads before its first key and after its last.
enum class WrapMode : std::uint8_t { Clamp, Loop, PingPong };

}  // namespace engine
