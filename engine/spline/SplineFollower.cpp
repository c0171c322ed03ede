/*
 * Moves an object along a spline by distance instead of percent, so its speed does not depend on
 * how the points are spaced. The three update callbacks all reach Step, which lets through the one
 * chosen by updateMethod. Move then converts percent to distance, applies the wrap mode and
 * converts back, and Apply samples the spline and writes the transform.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {

// Copies the settings only: event listeners, progress and direction start afresh, so the copy
// begins at its own startPosition.
SplineFollower::SplineFollower(const SplineFollower& other)
    : Behaviour(other),
      spline(other.spline),
      followSpeed(other.followSpeed),
      startPosition(other.startPosition),
      wrapMode(other.wrapMode),
      updateMethod(other.updateMethod),
      follow(other.follow),
      applyPosition(other.applyPosition),
      applyRotation(other.applyRotation) {}

void SplineFollower::Start() {
  if (!initialised_ && spline) Restart(startPosition);
}

void SplineFollower::Update() { Step(SplineUpdateMethod::Update); }
void SplineFollower::FixedUpdate() { Step(SplineUpdateMethod::FixedUpdate); }
void SplineFollower::LateUpdate() { Step(SplineUpdateMethod::LateUpdate); }

void SplineFollower::Step(SplineUpdateMethod method) {
  if (method != updateMethod || !spline) return;
  // Covers a spline that was assigned only after Start had run.
  if (!initialised_) Restart(startPosition);
  if (follow && followSpeed != 0.0f) Move(followSpeed * Time::deltaTime());
}

void SplineFollower::Restart(double percent) {
  initialised_ = true;
  direction_ = 1.0f;
  SetPercent(percent);
}

void SplineFollower::SetPercent(double percent) {
  percent_ = std::clamp(percent, 0.0, 1.0);
  // Clearing the flags lets a follower placed right on an end raise that end's event at its next
  // step outwards.
  atEnd_ = false;
  atBeginning_ = false;
  Apply();
}

void SplineFollower::SetDistance(float distance) {
  if (!spline) return;
  SetPercent(spline->DistanceToPercent(distance));
}

void SplineFollower::Move(float distance) {
  const SplineComputer* computer = spline.get();
  if (!computer) return;
  const Spline& path = computer->WorldSpline();
  const float length = path.Length();
  if (length <= 0.0f) return;
  const float step = distance * direction_;
  float d = path.PercentToDistance(percent_) + step;
  bool endReached = false;
  bool beginningReached = false;

  switch (wrapMode) {
    case SplineWrapMode::Default:
      if (d >= length && step > 0.0f) {
        d = length;
        // The flag still holds the state before this step, so staying at the end raises nothing
        // more.
        endReached = !atEnd_;
      } else if (d <= 0.0f && step < 0.0f) {
        d = 0.0f;
        beginningReached = !atBeginning_;
      }
      d = std::clamp(d, 0.0f, length);
      atEnd_ = d >= length;
      atBeginning_ = d <= 0.0f;
      break;
    case SplineWrapMode::Loop:
      if (d >= length || d < 0.0f) {
        endReached = d >= length;
        beginningReached = d < 0.0f;
        // With a length of 10, 12.5 becomes 2.5, and -3 stays -3 and is then lifted to 7.
        d = std::fmod(d, length);
        if (d < 0.0f) d += length;
      }
      break;
    case SplineWrapMode::PingPong:
      if (d >= length) {
        // The overshoot is reflected: with a length of 10, 12 becomes 8. A step too long for one
        // reflection, such as 25, is held at 0.
        d = std::max(0.0f, 2.0f * length - d);
        direction_ = -direction_;
        endReached = true;
      } else if (d < 0.0f) {
        d = std::min(length, -d);
        direction_ = -direction_;
        beginningReached = true;
      }
      break;
  }
  percent_ = path.DistanceToPercent(d);
  Apply();
  // Raised last, so a handler that calls Restart or SetPercent is not overwritten by this step.
  if (endReached) onEndReached.Invoke(percent_);
  if (beginningReached) onBeginningReached.Invoke(percent_);
}

void SplineFollower::Apply() {
  const SplineComputer* computer = spline.get();
  if (!computer) return;
  result_ = computer->Evaluate(percent_);
  if (applyPosition) transform()->SetPosition(result_.position);
  if (applyRotation) transform()->SetRotation(result_.rotation());
}

}  // namespace engine
