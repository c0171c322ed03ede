/*
 * Answers time queries on a clip and puts its timed data in order. EvaluateText and Length both
 * rely on the text key order that Finish establishes.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {
// Gives EvaluateText something lasting to return by reference when there are no keys.
const std::string kEmpty;
constexpr float kMinimumLength = 1e-4f;
}  // namespace

const std::string& ClipCurve::EvaluateText(float time) const {
  if (textKeys.empty()) return kEmpty;
  const TextKey* found = &textKeys.front();
  for (const TextKey& key : textKeys) {
    // With keys at 0 and 1, time 0.5 reads the first and time 1 the second.
    if (key.time > time) break;
    found = &key;
  }
  return found->value;
}

float AnimationClip::Length() const {
  if (length > 0.0f) return length;
  float end = 0.0f;
  for (const ClipCurve& c : curves) {
    end = std::max(end, c.curve.EndTime());
    if (!c.textKeys.empty()) end = std::max(end, c.textKeys.back().time);
  }
  for (const AnimationEvent& e : events) end = std::max(end, e.time);
  return std::max(end, kMinimumLength);
}

void AnimationClip::Finish() {
  // The stable sort keeps events that share a time in the order they were added.
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  for (ClipCurve& c : curves) {
    std::stable_sort(c.textKeys.begin(), c.textKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
  }
}

}  // namespace engine
