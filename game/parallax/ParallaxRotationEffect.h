#pragma once
// A backdrop whose scenery turns about the vertical axis as the target advances, like a far landscape seen from a
// moving car: it follows the target along z at a fixed height, and its rotation target turns by the distance
// travelled each frame times rotationSpeed (degrees per unit per second of frame time). Its scale follows the
// camera's field of view as ParallaxEffect's does.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vector3.h"
#include "framework/camera/CameraConfigSO.h"

namespace crag {

class ParallaxRotationEffect : public engine::Behaviour {
 public:
  // Designer data.
  engine::Ref<engine::Transform> zTarget;
  engine::Ref<CameraConfigSO> configSo;
  float _yOffset = 0.f;
  float rotationSpeed = 0.f;
  engine::Ref<engine::Transform> rotationTarget;
  bool updateParallax = true;

  void ResetParallax();
  void OnPropertyChanged();

  [[nodiscard]] engine::Vector3 StartPosition() const { return _startPosition; }
  [[nodiscard]] float LastTargetZ() const { return _lastTargetZ; }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // Minus the distance the target travelled since the last frame (own z is where the target was then).
  [[nodiscard]] float MeasureTravel();
  void FollowTarget();
  void ApplyParallax(float zStep);

  engine::Vector3 _startPosition;
  engine::Vector3 _offset;
  float _lastTargetZ = 0.f;
  engine::Vector3 builtScale{1.f, 1.f, 1.f};
  // Held for the component's life: the run's start re-anchors the backdrop even while it is hidden.
  engine::SubscriptionSet lifeListeners;
  engine::Subscription statsListener;
};

}  // namespace crag
