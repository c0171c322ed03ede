#pragma once
// The settings of one animated property of a node-based panel animation (TarnTarnScreenAnimation): separate
// show and hide settings, each given inline or taken from a shared preset asset.

#include <cstdint>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

enum class AnimationPlayType : std::int32_t { Show = 0, Hide = 1 };
enum class TransformAnimationType : std::int32_t { Scale = 0, Position = 1, Rotation = 2 };
enum class AlphaAnimationType : std::int32_t { Alpha = 0 };

// Duration and start delay in seconds; Curve maps normalised time 0..1 to the 0..1 blend of From and To.
template <class T>
struct UIAnimationNodeBaseValues {
  float Duration = 0.f;
  float StartDelay = 0.f;
  engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
  T From{};
  T To{};
};

template <class T>
class AnimationPresetSO : public DirtyScriptableObject {
 public:
  UIAnimationNodeBaseValues<T> Data;
};

class FloatAnimationPresetSO : public AnimationPresetSO<float> {};
class Vector3AnimationPresetSO : public AnimationPresetSO<engine::Vector3> {};

template <class T>
struct UIAnimationNodeBase {
  bool Animate = false;
  bool UseAnimationPreset = false;
  engine::Ref<AnimationPresetSO<T>> AnimationPreset;
  UIAnimationNodeBaseValues<T> AnimationValues;

  // The preset's values when one is chosen (and present), else the inline ones.
  [[nodiscard]] const UIAnimationNodeBaseValues<T>& Values() const {
    if (UseAnimationPreset) {
      if (const AnimationPresetSO<T>* preset = AnimationPreset.get()) return preset->Data;
    }
    return AnimationValues;
  }
};

struct UIAnimationNodeAlpha : UIAnimationNodeBase<float> {
  engine::Ref<engine::CanvasGroup> CanvasGroup;  // the group the alpha node drives
};

template <class TSettings, class TValue>
struct UIAnimationNode {
  bool Enable = false;
  bool IsPlaying = false;
  TSettings Show;
  TSettings Hide;
  bool ReverseShowAnimation = true;  // the hide plays the show's values backwards
};

// What the panel looked like when the component woke; restored at the start of every show.
struct ScreenInitialValues {
  engine::Vector3 LocalScale = engine::Vector3::one();
  engine::Vector3 WorldPosition;
  engine::Vector3 EulerAngles;
  float PanelAlpha = 1.f;
  // A UI panel is placed by its anchored position (what the position node moves), so that is what is restored.
  engine::Vector3 AnchoredPosition;
  bool HasRect = false;
};

}  // namespace crag
