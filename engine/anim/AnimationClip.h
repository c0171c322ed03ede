#pragma once
// A clip: keyframed curves that drive properties of an object and its children, plus events at set times.
//
// Each curve names its object by a path below the animator's object ("" is the object itself, "Panel/Bar" a
// grandchild), a component type and a property:
//   Float  - a named float of a component ("Transform" localPosition.x, "CanvasGroup" alpha, "Image" color.a...),
//            resolved through PropertyBindings;
//   Active - the object's active flag (type "GameObject", property "active"): on while the curve reads >= 0.5;
//   Text   - a string-valued reference (an "Image" "sprite" by name): the last key at or before the time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

struct AnimationEvent {
  float time = 0.0f;         // seconds into the clip
  std::string functionName;  // the method the receivers run
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
};

struct TextKey {
  float time = 0.0f;
  std::string value;
};

enum class ClipCurveKind : std::uint8_t { Float, Active, Text };

struct ClipCurve {
  std::string path;
  std::string type;  // component type name; "GameObject" for the active flag
  std::string property;
  ClipCurveKind kind = ClipCurveKind::Float;
  AnimationCurve curve;           // Float and Active
  std::vector<TextKey> textKeys;  // Text, sorted by time

  [[nodiscard]] float EvaluateFloat(float time) const { return curve.Evaluate(time); }
  // Text curves: the value of the last key at or before `time` (the first key before it begins).
  [[nodiscard]] const std::string& EvaluateText(float time) const;
};

struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds; 0 = up to the last key or event
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<AnimationEvent> events;  // sorted by time

  // Length as set, else the latest key or event time (at least a tiny positive span).
  [[nodiscard]] float Length() const;
  // Sorts events and text keys; call after building a clip by hand.
  void Finish();
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
