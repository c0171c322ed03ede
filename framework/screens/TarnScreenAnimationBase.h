#pragma once
// Base of the node-based panel animation: the four property nodes (scale, alpha, position, rotation) and the
// panel's values captured when the object wakes. The panel is the first child of the component's object.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/screens/UIAnimationNode.h"

namespace crag {

class TarnScreenAnimationBase : public engine::Behaviour {
 public:
  using TransformNode = UIAnimationNode<UIAnimationNodeBase<engine::Vector3>, engine::Vector3>;
  using AlphaNode = UIAnimationNode<UIAnimationNodeAlpha, float>;

  TarnScreenAnimationBase() = default;
  TarnScreenAnimationBase(const TarnScreenAnimationBase& other);

  // Restores the captured scale, position, rotation and alpha.
  void ResetAllValues();
  // Any of the four nodes is enabled.
  [[nodiscard]] bool IsEnable() const;

  void Awake() override;

  TransformNode AnimationScale;
  AlphaNode AnimationAlpha;
  TransformNode AnimationPosition;
  TransformNode AnimationRotation;

 protected:
  // Sets one property to the captured value.
  void RestoreScale();
  void RestoreAlpha();
  void RestorePosition();
  void RestoreRotation();

  ScreenInitialValues _initialValues;
  engine::Ref<engine::Transform> _target;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace crag
