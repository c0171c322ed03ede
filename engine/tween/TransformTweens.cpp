/*
 * Builds tweens over a Transform's position, rotation and scale by wrapping its member getters and
 * setters in lambdas. The pointer is tested before any lambda is made; then a private helper
 * handles a whole vector, a single axis or a path of offsets, while rotations go straight to
 * Tweens::ToRotation. The lambdas hold the raw pointer, and the same pointer is passed as the
 * tween's target, which is what DOKill and DOComplete later search by.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/tween/PathPlugin.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// `what` is the public function's name, so the warning shows which call was made. On false the
// callers return an empty handle.
bool Check(const Transform* transform, const char* what) {
  if (transform) return true;
  Log::Warning("{} on a null transform; nothing tweened", what);
  return false;
}

// The member pointer types must match Transform's signatures exactly: a getter returning Vector3
// by value and a setter taking one by value. Changing either in Transform stops these calls from
// compiling.
Tween Vector(Transform* t, Vector3 to, float duration, Vector3 (Transform::*get)() const,
             void (Transform::*set)(Vector3)) {
  return Tweens::To<Vector3>([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); }, to, duration, t);
}

// One axis of a vector property; the other axes keep whatever they hold when each frame is written.
Tween Axis(Transform* t, int axis, float to, float duration, Vector3 (Transform::*get)() const,
           void (Transform::*set)(Vector3)) {
  // Interpolates a single float and reads only its own component, so tweens on x and y of the same
  // transform can run side by side.
  return Tweens::To<float>([t, get, axis] { return (t->*get)()[axis]; },
                           [t, get, set, axis](float v) {
                             // Fetches the vector at write time; a copy kept from creation would
                             // undo what another axis tween wrote in the meantime.
                             Vector3 p = (t->*get)();
                             p[axis] = v;
                             (t->*set)(p);
                           },
                           to, duration, t);
}

// Offsets are added to the value the plugin captures, so one path shape serves position, scale and
// Euler angles. A vibrato of 10 makes 12 points and 11 legs, so 1.1 seconds gives each leg 0.1.
Tween Path(Transform* t, std::vector<Vector3> path, float duration, Vector3 (Transform::*get)() const,
           void (Transform::*set)(Vector3)) {
  auto plugin = std::make_unique<PathPlugin>([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); },
                                             std::move(path));
  Tween tween = Tweens::Make(std::move(plugin), duration, t);
  // Linear gives every leg equal time. PathPlugin already smooths each leg, and another ease would
  // stretch some swings and squeeze others. It is set before the handle is returned, so a caller's
  // own SetEase still replaces it.
  tween.SetEase(Ease::Linear);
  return tween;
}

// Passes planar as false, so the swings use all three axes. The random draws come from the current
// tween system's generator, so each call advances its sequence.
std::vector<Vector3> Shake(Vector3 strength, int vibrato, float randomness, bool fadeOut, ShakeRandomnessMode mode) {
  return PathPlugin::ShakePath(strength, vibrato, randomness, fadeOut, mode, false, TweenSystem::Current().random());
}

}  // namespace

Tween DOMove(Transform* t, Vector3 to, float duration) {
  if (!Check(t, "DOMove")) return {};
  return Vector(t, to, duration, &Transform::position, &Transform::SetPosition);
}
Tween DOMoveX(Transform* t, float to, float duration) {
  if (!Check(t, "DOMoveX")) return {};
  return Axis(t, 0, to, duration, &Transform::position, &Transform::SetPosition);
}
Tween DOMoveY(Transform* t, float to, float duration) {
  if (!Check(t, "DOMoveY")) return {};
  return Axis(t, 1, to, duration, &Transform::position, &Transform::SetPosition);
}
Tween DOMoveZ(Transform* t, float to, float duration) {
  if (!Check(t, "DOMoveZ")) return {};
  return Axis(t, 2, to, duration, &Transform::position, &Transform::SetPosition);
}
Tween DOLocalMove(Transform* t, Vector3 to, float duration) {
  if (!Check(t, "DOLocalMove")) return {};
  return Vector(t, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}
Tween DOLocalMoveX(Transform* t, float to, float duration) {
  if (!Check(t, "DOLocalMoveX")) return {};
  return Axis(t, 0, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}
Tween DOLocalMoveY(Transform* t, float to, float duration) {
  if (!Check(t, "DOLocalMoveY")) return {};
  return Axis(t, 1, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}
Tween DOLocalMoveZ(Transform* t, float to, float duration) {
  if (!Check(t, "DOLocalMoveZ")) return {};
  return Axis(t, 2, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

Tween DOScale(Transform* t, Vector3 to, float duration) {
  if (!Check(t, "DOScale")) return {};
  return Vector(t, to, duration, &Transform::localScale, &Transform::SetLocalScale);
}
// The vector overload does the null check, so the warning is logged once.
Tween DOScale(Transform* t, float uniform, float duration) {
  return DOScale(t, Vector3(uniform, uniform, uniform), duration);
}

Tween DORotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
  if (!Check(t, "DORotate")) return {};
  return Tweens::ToRotation([t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, euler, duration,
                            mode, t);
}
Tween DOLocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
  if (!Check(t, "DOLocalRotate")) return {};
  return Tweens::ToRotation([t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }, euler,
                            duration, mode, t);
}

Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!Check(t, "DOPunchPosition")) return {};
  return Path(t, PathPlugin::PunchPath(punch, vibrato, elasticity), duration, &Transform::localPosition,
              &Transform::SetLocalPosition);
}
// The punch is added to the scale, not multiplied in: 0.2 on a scale of 1 first reaches 1.2, then
// 0.82 at the default vibrato and elasticity.
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!Check(t, "DOPunchScale")) return {};
  return Path(t, PathPlugin::PunchPath(punch, vibrato, elasticity), duration, &Transform::localScale,
              &Transform::SetLocalScale);
}
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!Check(t, "DOPunchRotation")) return {};
  return Path(t, PathPlugin::PunchPath(punch, vibrato, elasticity), duration, &Transform::localEulerAngles,
              &Transform::SetLocalEulerAngles);
}

Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                      ShakeRandomnessMode mode) {
  if (!Check(t, "DOShakePosition")) return {};
  return Path(t, Shake(strength, vibrato, randomness, fadeOut, mode), duration, &Transform::localPosition,
              &Transform::SetLocalPosition);
}
// A call that gives only a duration picks this overload, since the vector one has no default
// strength.
Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut,
                      ShakeRandomnessMode mode) {
  return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut, mode);
}
Tween DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                   ShakeRandomnessMode mode) {
  if (!Check(t, "DOShakeScale")) return {};
  return Path(t, Shake(strength, vibrato, randomness, fadeOut, mode), duration, &Transform::localScale,
              &Transform::SetLocalScale);
}
Tween DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut,
                   ShakeRandomnessMode mode) {
  return DOShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut, mode);
}
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                      ShakeRandomnessMode mode) {
  if (!Check(t, "DOShakeRotation")) return {};
  return Path(t, Shake(strength, vibrato, randomness, fadeOut, mode), duration, &Transform::localEulerAngles,
              &Transform::SetLocalEulerAngles);
}

// Neither of these two calls Check, so they log no warning of their own; the pointer serves only
// as the target to match.
int DOKill(Transform* t, bool complete) { return Tweens::Kill(t, complete); }
int DOComplete(Transform* t) { return Tweens::Complete(t); }

}  // namespace engine
