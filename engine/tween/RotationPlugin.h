/*
 * Keeps a rotation's endpoints both as quaternions and as Euler angles, because Fast interpolates
 * quaternions while the other modes scale angles that may exceed one turn.
 */
#pragma once
// Rotation tweens: to Euler angles by one of the RotateModes.

#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class RotationPlugin final : public TweenPlugin {
 public:
  using Getter = std::function<Quaternion()>;
  using Setter = std::function<void(Quaternion)>;

  RotationPlugin(Getter getter, Setter setter, Vector3 endEuler, RotateMode mode);

  void Capture() override;
  void Apply(float eased, int cycle) override;
  void MakeFrom() override;

 private:
  Getter getter_;
  Setter setter_;
  // An angle to reach or an amount to add, depending on mode_ and relative_; MakeFrom rewrites it
  // for the way back.
  Vector3 endEuler_;
  RotateMode mode_;
  Quaternion startRotation_ = Quaternion::identity();
  Quaternion endRotation_ = Quaternion::identity();
  Vector3 startEuler_{};
  Vector3 changeEuler_{};
  bool from_ = false;
  Quaternion fromRotation_ = Quaternion::identity();
  Vector3 fromEuler_{};
};

}  // namespace engine
