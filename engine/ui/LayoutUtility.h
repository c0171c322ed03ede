#pragma once
// The minimum, preferred and flexible sizes of a UI object along an axis (0 horizontal, 1 vertical), as layout
// groups and size fitters read them: from its LayoutElement (priority 1, values >= 0 only), its graphic and
// its own layout group (priority 0). The highest priority with a value wins; among equals, the largest.
// Preferred is never below min.

#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
 public:
  [[nodiscard]] static float GetMinSize(RectTransform& rect, int axis);
  [[nodiscard]] static float GetPreferredSize(RectTransform& rect, int axis);
  [[nodiscard]] static float GetFlexibleSize(RectTransform& rect, int axis);
  // Active, with a RectTransform, and not ignoring layout.
  [[nodiscard]] static bool TakesPartInLayout(const RectTransform& rect);
};

}  // namespace engine
