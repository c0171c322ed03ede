#pragma once
// Making tweens of any value, and acting on a target's tweens:
//
//   Tweens::To<float>([&] { return group.alpha(); }, [&](float a) { group.SetAlpha(a); }, 0.f, 0.5f, &group);
//   Tweens::Float(0.f, 1200.f, 1.f, [&](float v) { label.SetText(Format(v)); }).SetEase(Ease::OutExpo);
//   Tweens::Kill(transform);   // every tween whose target is `transform`
//
// Pass the object the setter writes as `target`: the tween then dies with it instead of writing into a dead
// object. Transform shortcuts live in TransformTweens.h.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/RotationPlugin.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

class Tweens {
 public:
  // From the getter's value when the tween starts (after its delay) to `end`.
  template <TweenValue T>
  static Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                  T end, float duration, const Object* target = nullptr) {
    return Make(std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), end), duration, target);
  }
  // Only the alpha of a colour property (text and image fades).
  static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration,
                       const Object* target = nullptr);
  static Tween ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                          float duration, RotateMode mode = RotateMode::Fast, const Object* target = nullptr);
  // A number from `from` to `to`, handed to `onValue` every frame (counters).
  static Tween Float(float from, float to, float duration, std::function<void(float)> onValue,
                     const Object* target = nullptr);
  // Calls `callback` after `delaySeconds` of scaled (or unscaled) time.
  static Tween DelayedCall(float delaySeconds, std::function<void()> callback, bool unscaled = false,
                           const Object* target = nullptr);
  [[nodiscard]] static engine::Sequence Sequence();

  // Returns how many tweens were affected; null targets affect none.
  static int Kill(const Object* target, bool complete = false);
  static int Complete(const Object* target);
  static int KillAll(bool complete = false);
  [[nodiscard]] static bool IsTweening(const Object* target);

  static Tween Make(std::unique_ptr<TweenPlugin> plugin, float duration, const Object* target);
};

}  // namespace engine
