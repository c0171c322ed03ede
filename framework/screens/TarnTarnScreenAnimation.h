#pragma once
// A stand-alone show and hide animation for a UI panel (the first child of this object), meant to be bound to
// UI events; it does not go through the screen manager. Each enabled node interpolates its property along its
// curve over frames, on real time, after an optional start delay (also real time, so a paused menu animates).
// The hide plays the show backwards when a node's ReverseShowAnimation is set, and ends with the object
// inactive one frame after OnHideFinished.
//
// Starting one direction stops everything the other started, its node interpolations included, so two plays
// never write the same property.

#include <vector>

#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "framework/screens/TarnScreenAnimationBase.h"

namespace crag {

class TarnTarnScreenAnimation : public TarnScreenAnimationBase {
 public:
  // The five values a node plays with, copied when its play starts.
  template <class T>
  struct AnimationData {
    float Duration = 0.f;
    float StartDelay = 0.f;
    engine::AnimationCurve Curve;
    T From{};
    T To{};
  };

  TarnTarnScreenAnimation() = default;
  TarnTarnScreenAnimation(const TarnTarnScreenAnimation& other) : TarnScreenAnimationBase(other) {}

  void Show();
  void Hide();
  [[nodiscard]] bool IsPlaying() const { return isPlaying; }

  engine::Event<> OnShowStarted;
  engine::Event<> OnShowFinished;
  engine::Event<> OnHideStarted;
  engine::Event<> OnHideFinished;

 private:
  engine::Routine ShowRoutine();
  engine::Routine HideRoutine();
  // Starts the node plays of one direction; false when none was started.
  bool PlayNodes(AnimationPlayType playType);
  [[nodiscard]] bool IsAnyNodePlaying() const;
  void StopEverything();

  template <class TSettings, class TValue>
  [[nodiscard]] static AnimationData<TValue> DataFor(const UIAnimationNode<TSettings, TValue>& node,
                                                     AnimationPlayType playType);
  engine::Routine AlphaNodeRoutine(AlphaNode* node, AnimationPlayType playType);
  engine::Routine TransformNodeRoutine(TransformNode* node, AnimationPlayType playType, TransformAnimationType type);
  engine::Routine AlphaTweenRoutine(AnimationData<float> data, engine::Ref<engine::CanvasGroup> group);
  engine::Routine TransformTweenRoutine(AnimationData<engine::Vector3> data, TransformAnimationType type);
  void ApplyTransformValue(engine::Vector3 value, TransformAnimationType type);
  static void ApplyAlphaValue(engine::CanvasGroup* group, float value);

  bool isPlaying = false;
  engine::RoutineHandle _showRoutine;
  engine::RoutineHandle _hideRoutine;
  std::vector<engine::RoutineHandle> nodeRoutines;
};

}  // namespace crag
