#pragma once
// Base of the layout groups: places the active children of its object (in sibling order, skipping those whose
// LayoutElement ignores layout) inside its rect less padding, aligned by childAlignment. The UI system runs it
// every layout pass, top-down, after the group's own rect is known; the children's anchors, positions and
// (where the group controls them) sizes are the group's to set.

#include <vector>

#include "engine/ui/TextTypes.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  [[nodiscard]] int horizontal() const { return left + right; }
  [[nodiscard]] int vertical() const { return top + bottom; }
};

class LayoutGroup : public UIBehaviour {
 public:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other)
      : UIBehaviour(other), padding(other.padding), childAlignment(other.childAlignment) {}
  ~LayoutGroup() override = default;

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Computes the group's own min, preferred and flexible sizes along an axis from its children.
  virtual void CalculateLayout(int axis) = 0;
  // Places the children in the group's current rect.
  virtual void SetLayout() = 0;

  [[nodiscard]] float totalMinSize(int axis) const { return totals_[axis].min; }
  [[nodiscard]] float totalPreferredSize(int axis) const { return totals_[axis].preferred; }
  [[nodiscard]] float totalFlexibleSize(int axis) const { return totals_[axis].flexible; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  struct Totals {
    float min = 0.f;
    float preferred = 0.f;
    float flexible = 0.f;
  };
  // Refreshes rectChildren_ from the hierarchy.
  void CollectChildren();
  void SetTotals(int axis, float min, float preferred, float flexible);
  [[nodiscard]] float AlignmentOnAxis(int axis) const;
  // Where content of `requiredSpaceWithoutPadding` starts along the axis, alignment applied.
  [[nodiscard]] float StartOffset(int axis, float requiredSpaceWithoutPadding);
  // Anchors the child to the group's left or top edge and places it (size < 0 keeps the child's size).
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1.f);

  std::vector<RectTransform*> rectChildren_;
  Totals totals_[2];
};

}  // namespace engine
