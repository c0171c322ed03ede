#pragma once
// Drives the game's state-driven camera rig: tells the rig's state machine the camera state (the int "CameraState"),
// frames the vehicle with the game camera's framing stage every frame from the designer values and the live
// multipliers the vehicle and boosters set, and shakes the game camera along a curve.
//
// The rig (StateDrivenCamera) and its Animator sit on this controller's object; the game camera is the rig's
// second child camera and carries a FramingTransposer and a NoisePerlin. It is looked up when the state first
// becomes Game; until then the framing is left alone.
//
// The framing closes a share of its distance to the target each frame, so a target moving at a steady speed
// trails the framed point by speed x the damping's lag. The controller leads the framed point by that much (from
// the target's measured velocity), so the vehicle stays where the designer values put it at any speed, with the
// road ahead in view; the damping still smooths every change of speed.
//
// A shake writes the noise gain each frame on scaled time and leaves the curve's last value (a curve ending at 0
// ends the shake); a shake cut short by the end of a run is stopped and its gain cleared, so the next run does not
// start shaking.

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/camerarig/FramingTransposer.h"
#include "engine/camerarig/NoisePerlin.h"
#include "engine/camerarig/StateDrivenCamera.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "framework/camera/CameraConfigSO.h"
#include "framework/camera/CameraState.h"

namespace crag {

class NorvaneCameraController : public engine::Behaviour {
 public:
  static constexpr int GameCameraChildIndex = 1;
  static constexpr float NitroDampingPerZoom = 7.f;

  NorvaneCameraController() = default;
  // A copy has its own (empty) lookups and no shake.
  NorvaneCameraController(const NorvaneCameraController& other);

  // The stored controller, else the live one found in the loaded scenes (then kept); null when there is none.
  [[nodiscard]] static NorvaneCameraController* Instance();

  void SetCamera(CameraState state);
  void OnGameStart();
  void OnGameEnd();
  void ShakeCameraWithCurve(const engine::AnimationCurve& curve, float duration, float intensity);
  void ShakeCameraWithDefaultCurve(float duration, float intensity);
  void ApplyCameraStats();

  [[nodiscard]] bool IsShaking() const { return _isShaking; }
  [[nodiscard]] engine::VirtualCamera* GameVirtualCamera() const { return _gameVirtualCamera.get(); }
  [[nodiscard]] engine::FramingTransposer* Framing() const { return _framing.get(); }
  [[nodiscard]] engine::NoisePerlin* Noise() const { return _noise.get(); }
  // The lead given to the framed point this frame (world units), and the target velocity it was made from.
  [[nodiscard]] engine::Vector3 Lead() const { return lead; }
  [[nodiscard]] engine::Vector3 TargetVelocity() const { return targetVelocity; }

  // How far a target moving at unit speed trails the framed point with `damping` (seconds to close 99 %) at
  // frames of `deltaTime`: each frame closes the share f of the gap, which settles at dt (1 - f) / f.
  [[nodiscard]] static float SteadyLag(float damping, float deltaTime);

  // Designer data.
  engine::Ref<CameraConfigSO> config;
  // Live multipliers, set by the vehicle and the boosters.
  float zoomMultiplier = 1.f;
  float extraZoom = 1.f;
  float extraYAmount = 0.f;
  float extraZAmount = 1.f;

  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  engine::Routine ShakeRoutine(engine::AnimationCurve curve, float duration, float intensity);
  void FindRig();
  void StopShake();
  void UpdateLead(engine::FramingTransposer& framing);

  static inline engine::Ref<NorvaneCameraController> instance;

  engine::Ref<engine::StateDrivenCamera> cam;
  engine::Ref<engine::Animator> camStateAnimator;
  engine::Ref<engine::VirtualCamera> _gameVirtualCamera;
  engine::Ref<engine::FramingTransposer> _framing;
  engine::Ref<engine::NoisePerlin> _noise;
  engine::RoutineHandle _shakeRoutine;
  bool _isShaking = false;
  bool reportedMissingGameCamera = false;
  engine::Ref<engine::Transform> leadTarget;
  engine::Vector3 lastTargetPosition{};
  engine::Vector3 targetVelocity{};
  engine::Vector3 lead{};
  engine::Subscription statsChangedListener;
};

}  // namespace crag
