/*
 * Stores a ramp as two independent key lists and samples it. SetKeys brings both lists into the
 * form the lookup relies on, times within 0 to 1 in ascending order. Evaluate then runs one
 * sampling routine over each list, so the lists may differ in length and key times.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Index of the first key at or after `time` (size() when all are before), for keys sorted by time.
template <class Key>
std::size_t NextKey(const std::vector<Key>& keys, float time) {
  return static_cast<std::size_t>(
      std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; }) -
      keys.begin());
}

// Channel value of a key list: `get` reads the key's value, `lerp` blends two of them.
template <class Key, class Value, class Get, class Blend>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get, Blend blend) {
  if (keys.empty()) return fallback;
  const std::size_t next = NextKey(keys, time);
  // Times at or before the first key read that key and times past the last read the last, so
  // nothing is extrapolated.
  if (next == 0) return get(keys.front());
  if (next == keys.size()) return get(keys.back());
  const Key& b = keys[next];
  if (mode == GradientMode::Fixed) return get(b);
  const Key& a = keys[next - 1];
  const float span = b.time - a.time;
  // Here a.time < time <= b.time, so the factor is above 0 and at most 1: keys at 0.2 and 0.6
  // sampled at 0.3 give 0.1 / 0.4 = 0.25.
  return blend(get(a), get(b), span > 0.0f ? (time - a.time) / span : 1.0f);
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  for (auto& k : colorKeys) k.time = Mathf::Clamp01(k.time);
  for (auto& k : alphaKeys) k.time = Mathf::Clamp01(k.time);
  // A stable sort keeps keys with equal times in the order given, which allows a hard edge: with
  // two keys at 0.5, time 0.5 reads the first and later times blend from the second.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  time = Mathf::Clamp01(time);
  Color rgb = Sample(
      colorKeys_, time, mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
      [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
  // Replaces whatever alpha the colour keys carried.
  rgb.a = Sample(
      alphaKeys_, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
  return rgb;
}

}  // namespace engine
