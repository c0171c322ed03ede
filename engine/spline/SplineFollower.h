#pragma once
// Moves its object along a spline at followSpeed units per second (negative runs backwards), placing and
// turning it with each sample.
//
// Wrap modes at the ends: Default stops there and raises onEndReached / onBeginningReached once per arrival
// (again only after it has left the end); Loop jumps to the other end and raises the event on every pass;
// PingPong turns round and raises it at each turn. Events carry the percent where the follower stands after
// the step, and run after the object has been moved.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineSample.h"

namespace engine {

enum class SplineWrapMode : std::uint8_t { Default, Loop, PingPong };
enum class SplineUpdateMethod : std::uint8_t { Update, FixedUpdate, LateUpdate };

class SplineFollower final : public Behaviour {
 public:
  SplineFollower() = default;
  SplineFollower(const SplineFollower& other);

  Ref<SplineComputer> spline;
  float followSpeed = 1.0f;
  double startPosition = 0.0;  // percent where Start (and Restart()) place it
  SplineWrapMode wrapMode = SplineWrapMode::Default;
  SplineUpdateMethod updateMethod = SplineUpdateMethod::Update;
  bool follow = true;
  bool applyPosition = true;
  bool applyRotation = true;

  Event<double> onEndReached;
  Event<double> onBeginningReached;

  void Restart() { Restart(startPosition); }
  void Restart(double percent);
  void SetPercent(double percent);
  void SetDistance(float distance);
  // Travels `distance` units along the path now, with the wrap mode's events.
  void Move(float distance);
  [[nodiscard]] double GetPercent() const { return percent_; }
  [[nodiscard]] const SplineSample& result() const { return result_; }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void Step(SplineUpdateMethod method);
  void Apply();

  double percent_ = 0.0;
  SplineSample result_;
  bool initialised_ = false;
  bool atEnd_ = false;
  bool atBeginning_ = false;
  float direction_ = 1.0f;  // PingPong's current way
};

}  // namespace engine
