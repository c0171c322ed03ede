/*
 * Turns getter and setter pairs, rotations, counters and delays into tweens held by the current
 * TweenSystem, and acts on existing ones by target. The creators of tweens all end in Make, which
 * passes a plugin, a duration and a target to the system. The calls that kill, complete or count
 * look the system up with TryCurrent and match by the target's id.
 */
#include "engine/tween/Tweens.h"

namespace engine {

Tween Tweens::Make(std::unique_ptr<TweenPlugin> plugin, float duration, const Object* target) {
  return Tween(TweenSystem::Current().CreateTweener(std::move(plugin), duration, target));
}

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration,
                      const Object* target) {
  auto get = [getter] { return getter().a; };
  // The colour is read again on each write and only its alpha replaced, so changes made to red,
  // green or blue while the fade runs are kept.
  auto set = [getter, setter](float a) {
    Color c = getter();
    c.a = a;
    setter(c);
  };
  return To<float>(std::move(get), std::move(set), endAlpha, duration, target);
}

Tween Tweens::ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                         float duration, RotateMode mode, const Object* target) {
  return Make(std::make_unique<RotationPlugin>(std::move(getter), std::move(setter), endEuler, mode), duration, target);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue, const Object* target) {
  return To<float>([from] { return from; }, std::move(onValue), to, duration, target);
}

Tween Tweens::DelayedCall(float delaySeconds, std::function<void()> callback, bool unscaled, const Object* target) {
  // With no plugin and no duration there is no value to write: the delay is all that passes before
  // OnComplete runs the callback.
  Tween t = Make(nullptr, 0.0f, target);
  t.SetDelay(delaySeconds).SetUpdate(unscaled).OnComplete(std::move(callback));
  return t;
}

engine::Sequence Tweens::Sequence() { return engine::Sequence(TweenSystem::Current().CreateSequence()); }

int Tweens::Kill(const Object* target, bool complete) {
  TweenSystem* system = TweenSystem::TryCurrent();
  // Without a system or a target the answer is 0.
  return system && target ? system->KillTarget(target->id(), complete) : 0;
}

int Tweens::Complete(const Object* target) {
  TweenSystem* system = TweenSystem::TryCurrent();
  return system && target ? system->CompleteTarget(target->id()) : 0;
}

int Tweens::KillAll(bool complete) {
  TweenSystem* system = TweenSystem::TryCurrent();
  return system ? system->KillAll(complete) : 0;
}

bool Tweens::IsTweening(const Object* target) {
  const TweenSystem* system = TweenSystem::TryCurrent();
  return system && target && system->CountTarget(target->id()) > 0;
}

}  // namespace engine
