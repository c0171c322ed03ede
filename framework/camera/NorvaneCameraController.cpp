/*
 * Drives the game camera: selects its state through an animator, frames the target from the
 * configuration and runtime factors, and plays shakes. Entering the Game state looks up the
 * virtual camera and keeps its framing and noise stages; without them the framing and shake
 * methods return early. Configuration changes are applied as they are announced, and LateUpdate
 * rewrites the framing each frame with the runtime zoom and offsets included. It also shifts the
 * tracked point ahead to cancel the lag that damping causes at speed.
 */
#include "framework/camera/NorvaneCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace crag {

// Rig references, subscription and shake state are not copied; the copy looks up its own rig in
// Start.
NorvaneCameraController::NorvaneCameraController(const NorvaneCameraController& other)
    : engine::Behaviour(other),
      config(other.config),
      zoomMultiplier(other.zoomMultiplier),
      extraZoom(other.extraZoom),
      extraYAmount(other.extraYAmount),
      extraZAmount(other.extraZAmount) {}

// Searches the scene again only when the stored controller is gone, and returns null when there is
// no world.
NorvaneCameraController* NorvaneCameraController::Instance() {
  if (NorvaneCameraController* stored = instance.get()) return stored;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<NorvaneCameraController>();
  return instance.get();
}

void NorvaneCameraController::OnEnable() {
  transform()->SetPosition(engine::Vector3::zero());
  transform()->SetRotation(engine::Quaternion::identity());
  extraYAmount = 0.f;
  // The neutral value is 1 here because LateUpdate multiplies by it, whereas extraYAmount is added
  // and so starts at 0.
  extraZAmount = 1.f;
  if (CameraConfigSO* asset = config.get()) {
    statsChangedListener =
        asset->data.PropertyChanged.Subscribe([this](SROptionsBase*, std::string_view) { ApplyCameraStats(); }, Key());
    asset->data.Register();
  }
}

void NorvaneCameraController::OnDisable() {
  statsChangedListener.reset();
  if (CameraConfigSO* asset = config.get()) asset->data.Unregister();
  // Routines stop with the component; the flag must not claim a shake that no longer runs.
  _isShaking = false;
}

void NorvaneCameraController::Start() {
  FindRig();
  if (!config) engine::Log::Error("The game camera on '{}' has no camera configuration", gameObject()->name());
  ApplyCameraStats();
}

// Fills only empty references, so assigned ones stay and repeated calls are harmless. SetCamera
// calls it too, as it may run before Start.
void NorvaneCameraController::FindRig() {
  if (!cam) cam = GetComponent<engine::StateDrivenCamera>();
  if (!camStateAnimator) camStateAnimator = GetComponent<engine::Animator>();
}

void NorvaneCameraController::SetCamera(CameraState state) {
  FindRig();
  if (engine::Animator* animator = camStateAnimator.get()) {
    animator->SetInteger(CameraStateParameter, static_cast<int>(state));
  }
  // Other states only switch the animator; the game camera's stages found earlier stay in place.
  if (state != CameraState::Game) return;
  engine::StateDrivenCamera* rig = cam.get();
  const auto& children = rig ? rig->ChildCameras() : std::vector<engine::VirtualCameraBase*>{};
  // A rig with too few children and a child of another camera type both end as null and share the
  // error below, which is logged once.
  auto* game = children.size() > GameCameraChildIndex ? dynamic_cast<engine::VirtualCamera*>(children[GameCameraChildIndex])
                                                      : nullptr;
  if (!game) {
    if (!reportedMissingGameCamera) {
      engine::Log::Error("The camera rig on '{}' has no game camera (its second child camera); the run is not framed",
                         gameObject()->name());
    }
    reportedMissingGameCamera = true;
    return;
  }
  _gameVirtualCamera = game;
  _framing = game->GetStage<engine::FramingTransposer>();
  _noise = game->GetStage<engine::NoisePerlin>();
  ApplyCameraStats();
}

void NorvaneCameraController::OnGameStart() {
  SetCamera(CameraState::Game);
  extraZAmount = 1.f;
  extraZoom = 1.f;
  extraYAmount = 0.f;
}

void NorvaneCameraController::OnGameEnd() {
  StopShake();
  SetCamera(CameraState::Start);
}

// Sets rotation and field of view, which LateUpdate does not touch. Its distance and screen
// position leave out extraZoom and extraZAmount, which LateUpdate puts in.
void NorvaneCameraController::ApplyCameraStats() {
  engine::FramingTransposer* framing = _framing.get();
  const CameraConfigSO* asset = config.get();
  if (!framing || !asset) return;
  const CameraStatsVO& stats = asset->data;
  framing->screenX = stats.OffsetZ();
  framing->screenY = extraYAmount + stats.OffsetY();
  framing->cameraDistance = stats.OffsetX() * zoomMultiplier * stats.CamZoomMultiplier();
  if (engine::StateDrivenCamera* rig = cam.get()) {
    rig->transform()->SetLocalRotation(engine::Quaternion::Euler(stats.RotationX(), stats.RotationY(), 0.f));
  }
  if (engine::VirtualCamera* game = _gameVirtualCamera.get()) game->lens.fieldOfView = stats.Fov();
}

void NorvaneCameraController::LateUpdate() {
  engine::FramingTransposer* framing = _framing.get();
  const CameraConfigSO* asset = config.get();
  if (!framing || !asset) return;
  const CameraStatsVO& stats = asset->data;
  framing->cameraDistance = extraZoom * stats.CamZoomMultiplier() * zoomMultiplier * stats.OffsetX();
  framing->screenX = stats.OffsetZ() * extraZAmount;
  framing->screenY = extraYAmount + stats.OffsetY();
  // Zoom 1 gives damping 1, and zoom 1.5 adds half of NitroDampingPerZoom. It must be set before
  // UpdateLead, which derives the lag from it.
  framing->xDamping = (extraZoom - 1.f) * NitroDampingPerZoom + 1.f;
  UpdateLead(*framing);
}

// Seconds by which a damped camera trails a target at constant speed. Each frame adds v * dt to
// the gap and closes `share` of it, so the gap settles at v * dt * (1 - share) / share. With
// damping 1 and dt 0.02 the share is about 0.088 and the lag about 0.207 s, or 2.07 units at 10
// units per second.
float NorvaneCameraController::SteadyLag(float damping, float deltaTime) {
  if (deltaTime <= 0.f || damping <= 0.f) return 0.f;
  // The framing's damping law: `damping` seconds close 99 % of a gap.
  constexpr float logResidual = -4.605170186f;  // ln(0.01)
  const float share = 1.f - std::exp(logResidual * deltaTime / damping);
  // A tiny step can round the share to 0, which would divide by zero.
  return share > 0.f ? deltaTime * (1.f - share) / share : 0.f;
}

// Smooths the target's measured velocity, then offsets the tracked point by the distance the
// damping would leave the camera behind.
void NorvaneCameraController::UpdateLead(engine::FramingTransposer& framing) {
  // Beyond this a frame's move is a teleport (a respawn, a debug hop), not speed.
  constexpr float teleportUnits = 20.f;
  constexpr float velocitySmoothingSeconds = 0.08f;
  engine::VirtualCamera* game = _gameVirtualCamera.get();
  engine::Transform* target = game ? game->follow.get() : nullptr;
  const float dt = engine::Time::deltaTime();
  if (!target) {
    // Forgetting the target makes the next one count as new, even if it is the same object.
    leadTarget = nullptr;
    lead = targetVelocity = engine::Vector3::zero();
    framing.trackedObjectOffset = lead;
    return;
  }
  const engine::Vector3 position = target->position();
  // The target test comes first, so lastTargetPosition is not compared across two different
  // targets.
  if (leadTarget.get() != target || (position - lastTargetPosition).magnitude() > teleportUnits) {
    // A new vehicle (a retry) or a jump across the world: cut to it rather than sweep over the ground between.
    game->InvalidatePreviousState();
    leadTarget = target;
    targetVelocity = engine::Vector3::zero();
  } else if (dt > 0.f) {
    const engine::Vector3 measured = (position - lastTargetPosition) / dt;
    // An exponential blend gives the same smoothing at any frame rate: dt 0.02 takes about 22 % of
    // the difference, and two steps of 0.01 take the same in total.
    const float blend = 1.f - std::exp(-dt / velocitySmoothingSeconds);
    targetVelocity = targetVelocity + (measured - targetVelocity) * blend;
  }
  // Stored before the pause check, so movement during a pause is not measured as speed afterwards.
  lastTargetPosition = position;
  if (dt <= 0.f) return;  // paused: keep the framing as it stands
  const engine::Transform* view = game->transform();
  const engine::Vector3 right = view->right();
  const engine::Vector3 up = view->up();
  // Only motion across the screen is led, each axis with its own damping; speed along the view
  // direction is ignored.
  lead = right * (engine::Vector3::Dot(targetVelocity, right) * SteadyLag(framing.xDamping, dt)) +
         up * (engine::Vector3::Dot(targetVelocity, up) * SteadyLag(framing.yDamping, dt));
  framing.trackedObjectOffset = lead;
}

void NorvaneCameraController::ShakeCameraWithCurve(const engine::AnimationCurve& curve, float duration,
                                                   float intensity) {
  if (!_noise) return;
  // The previous shake must end first, or two routines would write the same amplitude.
  StopRoutine(_shakeRoutine);
  _shakeRoutine = StartRoutine(ShakeRoutine(curve, duration, intensity));
}

void NorvaneCameraController::ShakeCameraWithDefaultCurve(float duration, float intensity) {
  const CameraConfigSO* asset = config.get();
  if (!asset) return;
  ShakeCameraWithCurve(asset->defaultCameraShakeCurve, duration, intensity);
}

// The curve is taken by value because the routine outlives the call, and a reference could dangle
// after the first wait.
engine::Routine NorvaneCameraController::ShakeRoutine(engine::AnimationCurve curve, float duration, float intensity) {
  _isShaking = true;
  float elapsed = 0.f;
  const CameraConfigSO* asset = config.get();
  const float maxShake = asset ? asset->data.MaxShakeIntensity() : 0.f;
  // Kept at 0 or above so that clamp's bounds stay in order; a negative intensity then gives no
  // shake.
  const float ceiling = std::max(0.f, maxShake * intensity);
  // A duration of 0 or less skips the loop, and with it the division by duration.
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    // With a maximum of 2, intensity 0.5 and a curve value of 0.5, the amplitude is 0.5 under a
    // ceiling of 1.
    const float amplitude = std::clamp(curve.Evaluate(elapsed / duration) * maxShake * intensity, 0.f, ceiling);
    // Looked up again each frame, since the stage may be destroyed while the routine waits.
    if (engine::NoisePerlin* noise = _noise.get()) noise->amplitudeGain = amplitude;
    co_await engine::NextFrame{};
  }
  _isShaking = false;
}

// A stopped routine never reaches its own last line, so the flag and the amplitude are reset here.
void NorvaneCameraController::StopShake() {
  if (!_isShaking) return;
  StopRoutine(_shakeRoutine);
  _isShaking = false;
  if (engine::NoisePerlin* noise = _noise.get()) noise->amplitudeGain = 0.f;
}

}  // namespace crag
