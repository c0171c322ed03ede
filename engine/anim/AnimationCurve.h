#pragma once
// A keyframed curve: cubic Hermite spans between keys sorted by time, evaluated with the keys' tangents.
// Outside the keys the wrap modes apply (clamp to the end key, loop, or ping-pong over the key range).
// An empty curve reads 0; a single key reads its value everywhere.

#include <span>
#include <vector>

#include "engine/anim/Keyframe.h"

namespace engine {

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; of keys sharing a time the first is kept.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line through two keys (tangents set to the slope).
  [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends: a smooth S from start to end.
  [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  [[nodiscard]] float Evaluate(float time) const;

  // Index of the new key, or -1 when a key already sits at that time.
  int AddKey(Keyframe key);
  // A key whose tangents are made smooth from its neighbours (and theirs refreshed).
  int AddKey(float time, float value);
  void RemoveKey(int index);
  // Replaces key `index`; returns its new index after re-sorting (-1 if the index is out of range or the time
  // is taken by another key).
  int MoveKey(int index, Keyframe key);
  // Catmull-Rom-like slopes from the neighbours; end keys get the slope of their only span.
  void SmoothTangents(int index);
  void SmoothAllTangents();

  [[nodiscard]] std::span<const Keyframe> keys() const { return keys_; }
  [[nodiscard]] int length() const { return static_cast<int>(keys_.size()); }
  [[nodiscard]] bool empty() const { return keys_.empty(); }
  [[nodiscard]] float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  [[nodiscard]] float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

 private:
  [[nodiscard]] float WrapTime(float time) const;
  [[nodiscard]] float EvaluateInside(float time) const;

  std::vector<Keyframe> keys_;
};

}  // namespace engine
