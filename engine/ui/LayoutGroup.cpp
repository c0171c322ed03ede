/*
 * Registers a layout group in its object's slots and gives it the tools to place children.
 * CollectChildren fills rectChildren_ with raw pointers, which are good only until the hierarchy
 * changes. SetTotals stores what the public size getters return.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::OnEnable() { rectTransform()->slots().layoutGroup = this; }

void LayoutGroup::OnDisable() {
  if (RectTransform* rt = rectTransform(); rt && rt->slots().layoutGroup == this) rt->slots().layoutGroup = nullptr;
}

void LayoutGroup::CollectChildren() {
  rectChildren_.clear();
  for (Transform* child : transform()->children()) {
    auto* rt = child->gameObject()->GetComponent<RectTransform>();
    if (rt && LayoutUtility::TakesPartInLayout(*rt)) rectChildren_.push_back(rt);
  }
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
  totals_[axis] = {min, std::max(min, preferred), flexible};
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalAlignment(childAlignment) : VerticalAlignment(childAlignment);
}

// With 300 available, content of 200, padding of 10 on both sides and an alignment of 0.5, the
// surplus is 80 and the start 10 + 40 = 50. Content that doesn't fit makes the surplus negative,
// which moves the start back.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) {
  const float required =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = rectTransform()->rect().size()[axis];
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  const float s = size >= 0.f ? size : child.sizeDelta()[axis];
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, s);
}

}  // namespace engine
