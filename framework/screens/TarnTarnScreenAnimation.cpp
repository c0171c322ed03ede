/*
 * Runs a panel's show and hide as two layers of routines. ShowRoutine or HideRoutine has PlayNodes
 * start a node routine for each enabled node that animates, then waits until the nodes' IsPlaying
 * flags are clear. A node routine copies its values with DataFor, sits out the delay and hands
 * over to a tween routine, which writes the property frame by frame. Those flags are how the outer
 * routine learns that its nodes are done, so whatever ends a node routine has to clear its flag.
 * StopEverything does that for both directions and runs before either one starts.
 */
#include "framework/screens/TarnTarnScreenAnimation.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace crag {

// isPlaying is set before OnShowStarted, so a listener already sees IsPlaying() as true.
// Activation has to come before the activeInHierarchy check, because a finished hide leaves this
// object inactive and the check would then fail each time. When a parent is inactive, the early
// return raises no OnShowFinished.
void TarnTarnScreenAnimation::Show() {
  isPlaying = true;
  OnShowStarted.Invoke();
  gameObject()->SetActive(true);
  ResetAllValues();
  StopEverything();
  if (!gameObject()->activeInHierarchy()) {
    isPlaying = false;  // nothing can play under an inactive parent; do not claim to be playing
    return;
  }
  _showRoutine = StartRoutine(ShowRoutine());
}

// Unlike Show, this neither activates the object nor resets its values; the nodes start from the
// From value of their hide data. If the object is inactive, OnHideStarted has been raised but
// OnHideFinished does not follow.
void TarnTarnScreenAnimation::Hide() {
  isPlaying = true;
  OnHideStarted.Invoke();
  StopEverything();
  if (!gameObject()->activeInHierarchy()) {
    isPlaying = false;
    return;
  }
  _hideRoutine = StartRoutine(HideRoutine());
}

// A stopped node routine never reaches the line that clears its own IsPlaying, so the flags are
// cleared here. One left set would keep the next ShowRoutine or HideRoutine waiting forever.
// isPlaying is left to the caller, which has already set it for the new play.
void TarnTarnScreenAnimation::StopEverything() {
  StopRoutine(_showRoutine);
  StopRoutine(_hideRoutine);
  for (engine::RoutineHandle& handle : nodeRoutines) StopRoutine(handle);
  nodeRoutines.clear();
  AnimationScale.IsPlaying = AnimationAlpha.IsPlaying = AnimationPosition.IsPlaying = AnimationRotation.IsPlaying =
      false;
}

// With no node started there is nothing to wait for and the show finishes straight away. isPlaying
// is cleared before the event so that listeners see the animation as idle.
engine::Routine TarnTarnScreenAnimation::ShowRoutine() {
  if (PlayNodes(AnimationPlayType::Show)) co_await engine::WaitWhile{[this] { return IsAnyNodePlaying(); }};
  isPlaying = false;
  OnShowFinished.Invoke();
}

engine::Routine TarnTarnScreenAnimation::HideRoutine() {
  if (PlayNodes(AnimationPlayType::Hide)) co_await engine::WaitWhile{[this] { return IsAnyNodePlaying(); }};
  isPlaying = false;
  OnHideFinished.Invoke();
  // A Show during this frame stops the routine through _hideRoutine, so the object is not switched
  // off under the new play.
  co_await engine::NextFrame{};
  gameObject()->SetActive(false);
}

bool TarnTarnScreenAnimation::IsAnyNodePlaying() const {
  return AnimationScale.IsPlaying || AnimationAlpha.IsPlaying || AnimationPosition.IsPlaying ||
         AnimationRotation.IsPlaying;
}

// The Animate switch is read from the settings of the direction being played, even when a reversed
// hide later takes its values from Show. An enabled node that does not animate is put back to its
// initial value on a show and left as it is on a hide.
bool TarnTarnScreenAnimation::PlayNodes(AnimationPlayType playType) {
  bool started = false;
  // Serves the three Vector3 nodes, which differ only in type tag and restore method; alpha has
  // float data and its own routine, so it is written out below.
  auto visitTransform = [&](TransformNode& node, TransformAnimationType type, void (TarnTarnScreenAnimation::*restore)()) {
    if (!node.Enable) return;
    const auto& settings = playType == AnimationPlayType::Show ? node.Show : node.Hide;
    if (settings.Animate) {
      nodeRoutines.push_back(StartRoutine(TransformNodeRoutine(&node, playType, type)));
      started = true;
    } else if (playType == AnimationPlayType::Show) {
      (this->*restore)();
    }
  };
  visitTransform(AnimationScale, TransformAnimationType::Scale, &TarnTarnScreenAnimation::RestoreScale);
  if (AnimationAlpha.Enable) {
    const auto& settings = playType == AnimationPlayType::Show ? AnimationAlpha.Show : AnimationAlpha.Hide;
    if (settings.Animate) {
      nodeRoutines.push_back(StartRoutine(AlphaNodeRoutine(&AnimationAlpha, playType)));
      started = true;
    } else if (playType == AnimationPlayType::Show) {
      RestoreAlpha();
    }
  }
  visitTransform(AnimationPosition, TransformAnimationType::Position, &TarnTarnScreenAnimation::RestorePosition);
  visitTransform(AnimationRotation, TransformAnimationType::Rotation, &TarnTarnScreenAnimation::RestoreRotation);
  return started;
}

// Picks the values for one play. A reversed hide takes the show's values with the ends swapped: a
// show from 0 to 1 over 0.3 s hides from 1 to 0 over 0.3 s, with the same start delay. The curve
// is not mirrored, so a slow start on the show is also a slow start on the hide.
template <class TSettings, class TValue>
TarnTarnScreenAnimation::AnimationData<TValue> TarnTarnScreenAnimation::DataFor(
    const UIAnimationNode<TSettings, TValue>& node, AnimationPlayType playType) {
  const bool reversed = playType == AnimationPlayType::Hide && node.ReverseShowAnimation;
  const auto& settings = (playType == AnimationPlayType::Show || reversed) ? node.Show : node.Hide;
  const UIAnimationNodeBaseValues<TValue>& values = settings.Values();
  AnimationData<TValue> data{values.Duration, values.StartDelay, values.Curve, values.From, values.To};
  if (reversed) std::swap(data.From, data.To);
  return data;
}

engine::Routine TarnTarnScreenAnimation::AlphaNodeRoutine(AlphaNode* node, AnimationPlayType playType) {
  // Set before the delay, so that the outer routine's wait covers the delay as well.
  node->IsPlaying = true;
  AnimationData<float> data = DataFor(*node, playType);
  if (data.StartDelay > 0.f) co_await engine::WaitForSecondsRealtime{data.StartDelay};
  // Both directions drive the group given in the Show settings.
  co_await AlphaTweenRoutine(std::move(data), node->Show.CanvasGroup);
  node->IsPlaying = false;
}

engine::Routine TarnTarnScreenAnimation::TransformNodeRoutine(TransformNode* node, AnimationPlayType playType,
                                                              TransformAnimationType type) {
  node->IsPlaying = true;
  AnimationData<engine::Vector3> data = DataFor(*node, playType);
  if (data.StartDelay > 0.f) co_await engine::WaitForSecondsRealtime{data.StartDelay};
  co_await TransformTweenRoutine(std::move(data), type);
  node->IsPlaying = false;
}

// With a linear curve, Duration 0.2 and frames of 0.1 s, a fade from 0 to 1 writes 0, then 0.5,
// then the closing 1. The write after the loop lands exactly on To whatever the frame times or the
// curve's end value. A zero Duration skips the loop, and with it the division, and goes straight
// to To.
engine::Routine TarnTarnScreenAnimation::AlphaTweenRoutine(AnimationData<float> data,
                                                           engine::Ref<engine::CanvasGroup> group) {
  float elapsed = 0.f;
  while (elapsed < data.Duration) {
    const float k = engine::Mathf::Clamp01(data.Curve.Evaluate(elapsed / data.Duration));
    ApplyAlphaValue(group.get(), data.From + (data.To - data.From) * k);
    elapsed += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame{};
  }
  ApplyAlphaValue(group.get(), data.To);
}

engine::Routine TarnTarnScreenAnimation::TransformTweenRoutine(AnimationData<engine::Vector3> data,
                                                               TransformAnimationType type) {
  float elapsed = 0.f;
  while (elapsed < data.Duration) {
    const float k = engine::Mathf::Clamp01(data.Curve.Evaluate(elapsed / data.Duration));
    // Components are blended as plain numbers, so a rotation does not take the shortest way round:
    // from 350 to 10 degrees it passes 180 at the halfway point.
    ApplyTransformValue(data.From + (data.To - data.From) * k, type);
    elapsed += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame{};
  }
  ApplyTransformValue(data.To, type);
}

void TarnTarnScreenAnimation::ApplyTransformValue(engine::Vector3 value, TransformAnimationType type) {
  engine::Transform* t = _target.get();
  if (!t) return;
  switch (type) {
    case TransformAnimationType::Scale:
      t->SetLocalScale(value);
      break;
    case TransformAnimationType::Position:
      // A RectTransform is moved by its anchored position and the value's z is dropped. A plain
      // transform keeps its present local z, so a position node never changes depth in either
      // case.
      if (auto* rect = t->gameObject()->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({value.x, value.y});
      } else {
        t->SetLocalPosition({value.x, value.y, t->localPosition().z});
      }
      break;
    case TransformAnimationType::Rotation:
      t->SetEulerAngles(value);
      break;
  }
}

void TarnTarnScreenAnimation::ApplyAlphaValue(engine::CanvasGroup* group, float value) {
  if (group) group->SetAlpha(value);
}

}  // namespace crag
