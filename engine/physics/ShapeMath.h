#pragma once
// Internal: small helpers shared by the collider shapes.

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

// Shapes thinner than this are treated as this thin (a flat trigger is still a volume).
inline constexpr float kMinShapeSize = 1e-4f;

[[nodiscard]] inline Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
[[nodiscard]] inline float MaxComponent(Vector3 v) { return std::max({v.x, v.y, v.z}); }
[[nodiscard]] inline bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace engine::detail
