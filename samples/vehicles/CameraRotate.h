#pragma once
// An orbit camera for the sample scenes: a left-button drag turns the view around the target, the scroll wheel
// (or a middle-button drag with left Alt and left Control held) zooms, and after `rotateOnOff` seconds without a
// drag the camera slowly turns around the target by itself. Its rates are per frame (each frame advances by a
// constant 0.02), so it turns faster at higher frame rates.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace crag::samples {

class CameraRotate final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> targetObject;  // made by Init when missing
  engine::Vector3 targetOffset{};
  float averageDistance = 5.f;
  float maxDistance = 20.f;
  float minDistance = 0.6f;
  float xSpeed = 200.f;
  float ySpeed = 200.f;
  int yMinLimit = -80;
  int yMaxLimit = 80;
  int zoomSpeed = 40;
  float zoomDampening = 5.f;
  float rotateOnOff = 1.f;  // idle seconds before the automatic turn; 0 or less: never

  void Init();

  void OnEnable() override { Init(); }
  void Start() override { Init(); }
  void LateUpdate() override;

  [[nodiscard]] float yaw() const { return yaw_; }
  [[nodiscard]] float pitch() const { return pitch_; }
  [[nodiscard]] float currentDistance() const { return currentDistance_; }
  [[nodiscard]] float desiredDistance() const { return desiredDistance_; }
  [[nodiscard]] float idleBlend() const { return idleBlend_; }
  [[nodiscard]] float idleTime() const { return idleTime_; }

  // The unsigned angle between two directions, in degrees; 0 when either is (nearly) zero.
  [[nodiscard]] static float AngleBetween(engine::Vector3 from, engine::Vector3 to);

 private:
  void TurnToward(float factor);
  [[nodiscard]] float LimitedPitch(float pitch) const;

  float yaw_ = 0.f;
  float pitch_ = 0.f;
  float currentDistance_ = 0.f;
  float desiredDistance_ = 0.f;
  engine::Quaternion currentRotation_ = engine::Quaternion::identity();
  engine::Quaternion desiredRotation_ = engine::Quaternion::identity();
  engine::Quaternion appliedRotation_ = engine::Quaternion::identity();
  engine::Vector3 orbitPosition_{};
  float idleTime_ = 0.f;
  float idleBlend_ = 0.f;
};

}  // namespace crag::samples
