/*
 * Stores keys in strictly rising time order and interpolates between them. Evaluate settles the
 * trivial cases, then WrapTime maps the time into the key range and EvaluateInside picks the span
 * that Hermite blends. The editing methods preserve the order and refuse a second key at the same
 * time, which the binary searches and the span division depend on.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  const float span = b.time - a.time;
  if (span <= 0.0f) return a.value;
  // An infinite tangent makes the span a step: it holds the left value until the next key takes
  // over.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so they are multiplied by the span to fit s, which runs
  // from 0 to 1. For keys (0, 0) and (2, 10) with slope 5, time 0.5 gives s = 0.25 and the value
  // 2.5.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), ByTime);
  // The sort has to come first, since std::unique compares neighbours only; being stable, it
  // leaves the earliest given key at the front of each group.
  keys_.erase(
      std::unique(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
      keys_.end());
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
  return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

float AnimationCurve::WrapTime(float time) const {
  const float start = keys_.front().time;
  const float end = keys_.back().time;
  const float range = end - start;
  const WrapMode mode = time < start ? preWrapMode : (time > end ? postWrapMode : WrapMode::Clamp);
  if (range <= 0.0f) return start;
  switch (mode) {
    case WrapMode::Loop:
      return start + Mathf::Repeat(time - start, range);
    case WrapMode::PingPong:
      return start + Mathf::PingPong(time - start, range);
    case WrapMode::Clamp:
      break;
  }
  return Mathf::Clamp(time, start, end);
}

float AnimationCurve::EvaluateInside(float time) const {
  // First key strictly after `time`; the span is [it-1, it].
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (it == keys_.begin()) return keys_.front().value;
  // Reached when the time equals the last key's, because the search looks for a strictly later
  // key.
  if (it == keys_.end()) return keys_.back().value;
  return Hermite(*(it - 1), *it, time);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // NaN is caught here because it compares false with everything and would pass through the
  // wrapping and the search unnoticed.
  if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
  return EvaluateInside(WrapTime(time));
}

int AnimationCurve::AddKey(Keyframe key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
  if (it != keys_.end() && it->time == key.time) return -1;
  const auto inserted = keys_.insert(it, key);  // may reallocate: take begin() only afterwards
  return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
  const int index = AddKey(Keyframe(time, value));
  if (index < 0) return index;
  // A new key changes the slope its neighbours should have, so their tangents are recomputed too,
  // replacing any set by hand. Indices off either end are ignored by SmoothTangents.
  for (int i = index - 1; i <= index + 1; ++i) SmoothTangents(i);
  return index;
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  if (index < 0 || index >= length()) return -1;
  // Collisions are checked before the erase, so a refused move leaves the curve as it was.
  for (int i = 0; i < length(); ++i) {
    if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return -1;
  }
  keys_.erase(keys_.begin() + index);
  // This overload keeps the tangents the key came with.
  return AddKey(key);
}

void AnimationCurve::SmoothTangents(int index) {
  if (index < 0 || index >= length() || keys_.size() < 2) return;
  const auto i = static_cast<std::size_t>(index);
  // At an end the key stands in for its missing neighbour. For (0, 0), (1, 4) and (3, 6) the
  // slopes are 4, 2 and 1.
  const Keyframe& prev = keys_[i == 0 ? 0 : i - 1];
  const Keyframe& next = keys_[i + 1 < keys_.size() ? i + 1 : i];
  const float dt = next.time - prev.time;
  const float slope = dt > 0.0f ? (next.value - prev.value) / dt : 0.0f;
  keys_[i].inTangent = slope;
  keys_[i].outTangent = slope;
}

void AnimationCurve::SmoothAllTangents() {
  for (int i = 0; i < length(); ++i) SmoothTangents(i);
}

}  // namespace engine
