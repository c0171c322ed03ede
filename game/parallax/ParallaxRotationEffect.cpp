/*
 * Follows the target along z and turns the scenery by the gap that opened since the last frame.
 * The object's own z serves as the memory of where the target was, so LateUpdate has to measure
 * before it follows. Run events are heard from Awake on, even while disabled, but camera options
 * only while enabled.
 */
#include "game/parallax/ParallaxRotationEffect.h"

#include "engine/math/Quaternion.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "game/parallax/ParallaxEffect.h"

namespace crag {

void ParallaxRotationEffect::Awake() {
  _startPosition = transform()->position();
  builtScale = transform()->localScale();
  if (CragController* hub = CragController::Instance()) {
    lifeListeners += hub->OnGameStart.Subscribe([this] { ResetParallax(); }, Key());
    lifeListeners += hub->OnGameRestart.Subscribe([this] { ResetParallax(); }, Key());
  }
}

void ParallaxRotationEffect::OnEnable() {
  if (CameraConfigSO* config = configSo.get()) {
    statsListener =
        config->data.PropertyChanged.Subscribe([this](SROptionsBase*, std::string_view) { OnPropertyChanged(); }, Key());
  }
  // Catches up on field of view changes missed while disabled.
  OnPropertyChanged();
}

void ParallaxRotationEffect::OnDisable() { statsListener.reset(); }

void ParallaxRotationEffect::OnPropertyChanged() {
  const CameraConfigSO* config = configSo.get();
  if (!config) return;
  transform()->SetLocalScale(builtScale * (config->data.Fov() / ParallaxEffect::FovReference));
}

void ParallaxRotationEffect::ResetParallax() {
  if (zTarget) _lastTargetZ = zTarget->position().z;
  _offset = engine::Vector3::zero();
  if (rotationTarget) rotationTarget->SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, 0.f));
  transform()->SetPosition(_startPosition);
}

void ParallaxRotationEffect::LateUpdate() {
  if (!updateParallax || !zTarget) return;
  // FollowTarget moves our z onto the target's, so measuring after it would give a step of 0.
  const float zStep = MeasureTravel();
  FollowTarget();
  ApplyParallax(zStep);
}

float ParallaxRotationEffect::MeasureTravel() {
  const float targetZ = zTarget->position().z;
  // Negative when the target moves towards larger z: from 10 to 10.5 gives -0.5.
  const float zStep = transform()->position().z - targetZ;
  _lastTargetZ = targetZ;
  return zStep;
}

void ParallaxRotationEffect::FollowTarget() {
  transform()->SetPosition({_startPosition.x, _yOffset, zTarget->position().z});
}

void ParallaxRotationEffect::ApplyParallax(float zStep) {
  if (!rotationTarget) return;
  const engine::Vector3 angles = rotationTarget->localEulerAngles();
  // Subtracting a negative step raises the y angle: a step of -0.5 at speed 10 over 0.02 s adds
  // 0.1 degrees.
  rotationTarget->SetLocalEulerAngles(angles - engine::Vector3::up() * (zStep * rotationSpeed * GameTime::DeltaTime()));
}

}  // namespace crag
