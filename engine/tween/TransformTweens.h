#pragma once
// Transform shortcuts. Each tween's target is the transform, so it dies with it and Tweens::Kill(transform)
// finds it. A null transform logs a warning and gives an inactive handle.
//
// Punch and shake parameters (see PathPlugin.h): vibrato = swings over the duration; elasticity in [0, 1];
// randomness in degrees (0..180). Punches and shakes default to Linear along their path.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

Tween DOMove(Transform* transform, Vector3 to, float duration);
Tween DOMoveX(Transform* transform, float to, float duration);
Tween DOMoveY(Transform* transform, float to, float duration);
Tween DOMoveZ(Transform* transform, float to, float duration);
Tween DOLocalMove(Transform* transform, Vector3 to, float duration);
Tween DOLocalMoveX(Transform* transform, float to, float duration);
Tween DOLocalMoveY(Transform* transform, float to, float duration);
Tween DOLocalMoveZ(Transform* transform, float to, float duration);

// Local scale.
Tween DOScale(Transform* transform, Vector3 to, float duration);
Tween DOScale(Transform* transform, float uniform, float duration);

// World / local rotation to Euler angles (degrees).
Tween DORotate(Transform* transform, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* transform, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);

// Local position / local scale / local Euler angles.
Tween DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

Tween DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true,
                      ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true,
                      ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                   bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true,
                      ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

// Kills / completes every tween whose target is the transform; returns how many.
int DOKill(Transform* transform, bool complete = false);
int DOComplete(Transform* transform);

}  // namespace engine
