#pragma once
// Children in a row (horizontal) or a column (vertical), `spacing` apart. Along the layout axis a child takes
// its preferred size, shrinking toward its minimum when space is short and sharing the surplus by flexible size
// when there is more; across it, it fills the inner space up to its preferred size (or all of it when flexible).
// Without child size control a child keeps its own size and is only positioned; force-expand makes every child
// flexible, spreading the children over the free space.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

  float spacing = 0.f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  bool reverseArrangement = false;

  void CalculateLayout(int axis) override;
  void SetLayout() override;

 private:
  void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
  [[nodiscard]] float ChildScale(const RectTransform& child, int axis) const;
  void SetChildrenAlongAxis(int axis);

  bool vertical_;
};

}  // namespace engine
