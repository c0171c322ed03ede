/*
 * Builds lists of offsets that carry a value out, swing it about and bring it home, then plays
 * such a list back against an eased position. The builders run first and the constructor takes
 * their finished list, so every loop replays the same swings. Capture has to read the start before
 * Apply adds offsets to it.
 */
#include "engine/tween/PathPlugin.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

PathPlugin::PathPlugin(Getter getter, Setter setter, std::vector<Vector3> offsets)
    : getter_(std::move(getter)), setter_(std::move(setter)), offsets_(std::move(offsets)) {
  // Two zero points make one leg, which keeps Apply's indexing in range and leaves the value at
  // its start.
  if (offsets_.size() < 2) offsets_ = {Vector3::zero(), Vector3::zero()};
}

void PathPlugin::Capture() { start_ = getter_(); }

void PathPlugin::Apply(float eased, int /*cycle*/) {
  const int legs = static_cast<int>(offsets_.size()) - 1;
  const float along = Mathf::Clamp01(eased) * static_cast<float>(legs);
  // At eased 1 `along` equals `legs`, so the index is held to the last leg and f becomes 1. With 3
  // legs, eased 0.5 gives along 1.5, leg 1, f 0.5.
  const int leg = std::min(static_cast<int>(along), legs - 1);
  const float f = along - static_cast<float>(leg);
  const float smooth = f * f * (3.0f - 2.0f * f);
  const auto i = static_cast<std::size_t>(leg);
  setter_(start_ + Vector3::LerpUnclamped(offsets_[i], offsets_[i + 1], smooth));
}

// A punch of x = 1 with vibrato 4 and elasticity 0.5 gives x offsets 0, 1, -0.375, 0.5, -0.125, 0.
std::vector<Vector3> PathPlugin::PunchPath(Vector3 punch, int vibrato, float elasticity) {
  const int swings = std::max(1, vibrato);
  elasticity = Mathf::Clamp01(elasticity);
  std::vector<Vector3> path;
  path.reserve(static_cast<std::size_t>(swings) + 2);
  path.push_back(Vector3::zero());
  for (int k = 0; k < swings; ++k) {
    const float size = 1.0f - static_cast<float>(k) / static_cast<float>(swings);
    const bool out = k % 2 == 0;
    path.push_back(punch * (out ? size : -size * elasticity));
  }
  path.push_back(Vector3::zero());
  return path;
}

std::vector<Vector3> PathPlugin::ShakePath(Vector3 strength, int vibrato, float randomness, bool fadeOut,
                                           ShakeRandomnessMode mode, bool planar, Random& random) {
  const int swings = std::max(2, vibrato);
  randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
  std::vector<Vector3> path;
  path.reserve(static_cast<std::size_t>(swings) + 2);
  path.push_back(Vector3::zero());

  Vector3 direction = planar ? Vector3(random.InsideUnitCircle()).normalized() : random.OnUnitSphere();
  if (direction == Vector3::zero()) direction = Vector3::right();
  for (int k = 0; k < swings; ++k) {
    float size = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(swings) : 1.0f;
    if (mode == ShakeRandomnessMode::Harmonic) size *= random.Range(0.75f, 1.0f);
    path.push_back(Vector3::Scale(direction, strength) * size);

    // Next swing: back the other way, turned by up to `randomness` degrees about an axis across the swing.
    const float limit = mode == ShakeRandomnessMode::Harmonic ? randomness * 0.5f : randomness;
    const float turn = random.Range(-limit, limit);
    Vector3 axis = planar ? Vector3::forward() : Vector3::Cross(direction, random.OnUnitSphere());
    // A random vector nearly parallel to the direction leaves no usable axis; up is tried next,
    // then forward for a vertical direction.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(direction, Vector3::up());
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::forward();
    direction = (Quaternion::AngleAxis(turn, axis) * -direction).normalized();
    if (planar) direction.z = 0.0f;
  }
  path.push_back(Vector3::zero());
  return path;
}

}  // namespace engine
