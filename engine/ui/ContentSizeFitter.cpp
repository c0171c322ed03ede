/*
 * Resizes its own rect, one axis at a time, to the size LayoutUtility reports, and is found
 * through the rect's sizeFitter slot while enabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
  RectTransform* rt = rectTransform();
  auto fitAxis = [&](FitMode mode, int axis) {
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                : LayoutUtility::GetPreferredSize(*rt, axis);
    const auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // Written only on a difference, so a repeated pass over a rect that already fits changes
    // nothing.
    if (rt->rect().size()[axis] != size) rt->SetSizeWithCurrentAnchors(a, size);
  };
  // Width first: a wrapped text's preferred height depends on it.
  fitAxis(horizontalFit, 0);
  fitAxis(verticalFit, 1);
}

void ContentSizeFitter::OnEnable() { rectTransform()->slots().sizeFitter = this; }

void ContentSizeFitter::OnDisable() {
  // Another fitter's entry in the slot is left alone.
  if (RectTransform* rt = rectTransform(); rt && rt->slots().sizeFitter == this) rt->slots().sizeFitter = nullptr;
}

}  // namespace engine
