/*
 * Lays children out one after another along the main axis and each on its own across it.
 * CalculateLayout adds up the children's sizes on the main axis, or takes the largest on the cross
 * axis, and stores the totals. SetChildrenAlongAxis reads those totals back to decide how far to
 * shrink or stretch, so it must follow CalculateLayout for the same axis. Both take each child's
 * numbers from GetChildSizes and ChildScale, so measuring and placing agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float HorizontalOrVerticalLayoutGroup::ChildScale(const RectTransform& child, int axis) const {
  const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  return useScale ? child.localScale()[axis] : 1.f;
}

// Without size control, min and preferred are both the child's own size delta, so a lack of space
// does not shrink its slot. Force-expand raises the flexible weight to at least 1 and leaves a
// larger one alone.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  if (!controlSize) {
    min = child.sizeDelta()[axis];
    preferred = min;
    flexible = 0.f;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
  CollectChildren();
  const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.f;
  // True on the cross axis: axis 0 for a column, axis 1 for a row.
  const bool alongOtherAxis = vertical_ != (axis == 1);
  const int count = static_cast<int>(rectChildren_.size());
  for (int i = 0; i < count; ++i) {
    RectTransform& child = *rectChildren_[static_cast<std::size_t>(i)];
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scale = ChildScale(child, axis);
    if (alongOtherAxis) {
      totalMin = std::max(min * scale + combinedPadding, totalMin);
      totalPreferred = std::max(preferred * scale + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min * scale + spacing;
      totalPreferred += preferred * scale + spacing;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && count > 0) {
    // The loop added a spacing after each child, but 3 children have only 2 gaps. With no children
    // none was added, hence the count check.
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // Keeps the range that SetChildrenAlongAxis divides by from going negative.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  // Widths are applied before heights are measured, so a controlled child whose height depends on
  // its width is measured at the new width.
  CalculateLayout(0);
  SetChildrenAlongAxis(0);
  CalculateLayout(1);
  SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  const float size = rectTransform()->rect().size()[axis];
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignment = AlignmentOnAxis(axis);
  const bool alongOtherAxis = vertical_ != (axis == 1);
  const int count = static_cast<int>(rectChildren_.size());
  // Reversal walks from the last child while the position still grows, so the last child lands at
  // the left or top.
  const int start = reverseArrangement ? count - 1 : 0;
  const int end = reverseArrangement ? -1 : count;
  const int step = reverseArrangement ? -1 : 1;

  if (alongOtherAxis) {
    const float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    for (int i = start; i != end; i += step) {
      RectTransform& child = *rectChildren_[static_cast<std::size_t>(i)];
      float min = 0, preferred = 0, flexible = 0;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      const float scale = ChildScale(child, axis);
      // With inner size 100, minimum 20 and preferred 60 this gives 60, or 100 when flexible. With
      // inner size 10 the minimum wins and the child sticks out.
      const float required = Mathf::Clamp(innerSize, min, flexible > 0.f ? size : preferred);
      const float startOffset = StartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxis(child, axis, startOffset, required);
      } else {
        const float offsetInCell = (required - child.sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(child, axis, startOffset + offsetInCell * scale);
      }
    }
    return;
  }

  float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexibleMultiplier = 0.f;
  const float surplus = size - totalPreferredSize(axis);
  if (surplus > 0.f) {
    // With no flexible child to take the surplus, the block of children is aligned as a whole at
    // its preferred size.
    if (totalFlexibleSize(axis) == 0.f) {
      position = StartOffset(axis, totalPreferredSize(axis) -
                                       static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
    } else {
      // Surplus per unit of weight: 90 spare over weights 1 and 2 gives 30, so the children grow
      // by 30 and 60.
      flexibleMultiplier = surplus / totalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0.f;
  if (totalMinSize(axis) != totalPreferredSize(axis)) {
    // A size of 150 between totals of 100 and 200 gives 0.5, putting each child halfway between
    // its own minimum and preferred size.
    minMaxLerp = Mathf::Clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
  }
  for (int i = start; i != end; i += step) {
    RectTransform& child = *rectChildren_[static_cast<std::size_t>(i)];
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scale = ChildScale(child, axis);
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
    childSize += flexible * flexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, position, childSize);
    } else {
      // The child keeps its size and is aligned within its slot: a slot of 100, a child of 60 and
      // alignment 0.5 shift it by 20 before scaling.
      const float offsetInCell = (childSize - child.sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(child, axis, position + offsetInCell * scale);
    }
    position += childSize * scale + spacing;
  }
}

}  // namespace engine
