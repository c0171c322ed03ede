/*
 * Moves a rotation from start to end, either by slerp between quaternions or by scaling Euler
 * angles and rebuilding the quaternion on each write. Capture fixes the endpoints Apply reads, so
 * it comes first; MakeFrom, when used, comes before Capture and supplies the start in place of the
 * getter.
 */
#include "engine/tween/RotationPlugin.h"

#include <utility>

namespace engine {

RotationPlugin::RotationPlugin(Getter getter, Setter setter, Vector3 endEuler, RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), endEuler_(endEuler), mode_(mode) {}

void RotationPlugin::Capture() {
  startRotation_ = from_ ? fromRotation_ : getter_();
  startEuler_ = from_ ? fromEuler_ : startRotation_.eulerAngles();
  // In the first two modes MakeFrom leaves an absolute angle in endEuler_, so the relative flag
  // must not be applied a second time.
  const bool relative = relative_ && !from_;
  switch (mode_) {
    case RotateMode::Fast:
      endRotation_ = relative ? startRotation_ * Quaternion::Euler(endEuler_) : Quaternion::Euler(endEuler_);
      break;
    case RotateMode::FastBeyond360:
      // The raw angle difference keeps full turns: going from 0 to 720 changes by 720 and spins
      // twice, where Fast would not move.
      changeEuler_ = relative ? endEuler_ : endEuler_ - startEuler_;
      break;
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
      changeEuler_ = endEuler_;
      break;
  }
}

void RotationPlugin::Apply(float eased, int cycle) {
  // Whole cycles count as further progress: cycle 2 at eased 0.5 applies 2.5 times the change.
  // Fast ignores this.
  const float t = eased + static_cast<float>(cycle);
  switch (mode_) {
    case RotateMode::Fast:
      setter_(Quaternion::SlerpUnclamped(startRotation_, endRotation_, eased));
      return;
    case RotateMode::FastBeyond360:
      setter_(Quaternion::Euler(startEuler_ + changeEuler_ * t));
      return;
    case RotateMode::WorldAxisAdd:
      setter_(Quaternion::Euler(changeEuler_ * t) * startRotation_);
      return;
    case RotateMode::LocalAxisAdd:
      setter_(startRotation_ * Quaternion::Euler(changeEuler_ * t));
      return;
  }
}

void RotationPlugin::MakeFrom() {
  const Quaternion current = getter_();
  const Vector3 currentEuler = current.eulerAngles();
  switch (mode_) {
    case RotateMode::Fast:
    case RotateMode::FastBeyond360:
      // Start at the given angles (or the current ones plus them) and run back to the current rotation.
      fromEuler_ = relative_ ? currentEuler + endEuler_ : endEuler_;
      fromRotation_ = relative_ && mode_ == RotateMode::Fast ? current * Quaternion::Euler(endEuler_)
                                                             : Quaternion::Euler(fromEuler_);
      endEuler_ = currentEuler;
      break;
    case RotateMode::WorldAxisAdd:
      fromRotation_ = Quaternion::Euler(endEuler_) * current;
      fromEuler_ = fromRotation_.eulerAngles();
      endEuler_ = -endEuler_;
      break;
    case RotateMode::LocalAxisAdd:
      fromRotation_ = current * Quaternion::Euler(endEuler_);
      fromEuler_ = fromRotation_.eulerAngles();
      endEuler_ = -endEuler_;
      break;
  }
  from_ = true;
  // Writes the start pose at once, without waiting for the first Apply.
  setter_(fromRotation_);
}

}  // namespace engine
