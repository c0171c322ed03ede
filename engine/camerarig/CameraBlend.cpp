/*
 * Answers two questions about a camera hand-over: which blend applies to a pair of names, and how
 * much the incoming camera weighs at a given moment. Find returns a reference into blends or to
 * the caller's fallback, so the result must not outlive either.
 */
#include "engine/camerarig/CameraBlend.h"

#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"

namespace engine {

float CameraBlendDefinition::Weight(float t) const {
  t = Mathf::Clamp01(t);
  switch (style) {
    case BlendStyle::Cut:
      return 1.0f;
    case BlendStyle::EaseInOut:
      return Mathf::SmoothStep(0.0f, 1.0f, t);
    case BlendStyle::EaseIn:
      return Evaluate(Ease::InSine, t);
    case BlendStyle::EaseOut:
      return Evaluate(Ease::OutSine, t);
    case BlendStyle::HardIn:
      return Evaluate(Ease::InCubic, t);
    case BlendStyle::HardOut:
      return Evaluate(Ease::OutCubic, t);
    case BlendStyle::Linear:
      return t;
    case BlendStyle::Custom:
      // Without a curve this is linear. The clamp keeps a curve that overshoots from pushing the
      // weight outside 0..1.
      return curve ? Mathf::Clamp01(curve->Evaluate(t)) : t;
  }
  return t;
}

const CameraBlendDefinition& CameraBlendSettings::Find(std::string_view from, std::string_view to,
                                                       const CameraBlendDefinition& fallback) const {
  const CameraBlendDefinition* wildcard = nullptr;
  for (const Entry& e : blends) {
    const bool fromMatches = e.from == from;
    const bool toMatches = e.to == to;
    if (fromMatches && toMatches) return e.blend;
    // The first wildcard match in list order is kept, but the walk goes on because an exact pair
    // may come later.
    if (!wildcard && (fromMatches || e.from == kAnyCamera) && (toMatches || e.to == kAnyCamera)) wildcard = &e.blend;
  }
  return wildcard ? *wildcard : fallback;
}

}  // namespace engine
