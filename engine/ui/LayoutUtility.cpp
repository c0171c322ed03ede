/*
 * Works out the sizes an object asks for by letting its registered components bid for each value.
 * The getters all go through Query, which reads only the slots, so a component counts only while
 * it is registered there. Querying an object that has a layout group makes the group recalculate
 * that axis first.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
enum class Property { Min, Preferred, Flexible };

float Query(RectTransform& rect, int axis, Property property, float fallback) {
  const UIComponentSlots& slots = rect.slots();
  float best = fallback;
  // Starting below 0 lets a priority 0 offer replace the fallback. An element's 50 at priority 1
  // beats a graphic's 80 at priority 0, but at equal priority the 80 wins.
  int bestPriority = -1;
  auto offer = [&](float value, int priority) {
    if (value < 0.f) return;
    if (priority > bestPriority || (priority == bestPriority && value > best)) {
      best = value;
      bestPriority = priority;
    }
  };
  if (LayoutElement* e = slots.layoutElement) {
    float v = -1.f;
    switch (property) {
      case Property::Min: v = axis == 0 ? e->minWidth : e->minHeight; break;
      case Property::Preferred: v = axis == 0 ? e->preferredWidth : e->preferredHeight; break;
      case Property::Flexible: v = axis == 0 ? e->flexibleWidth : e->flexibleHeight; break;
    }
    offer(v, e->layoutPriority);
  }
  // The group's totals replace the graphic's sizes, so a graphic on the same object is not asked.
  if (LayoutGroup* g = slots.layoutGroup) {
    g->CalculateLayout(axis);
    switch (property) {
      case Property::Min: offer(g->totalMinSize(axis), 0); break;
      case Property::Preferred: offer(g->totalPreferredSize(axis), 0); break;
      case Property::Flexible: offer(g->totalFlexibleSize(axis), 0); break;
    }
  } else if (Graphic* graphic = slots.graphic) {
    switch (property) {
      case Property::Min: offer(graphic->MinSize(axis), 0); break;
      case Property::Preferred: offer(graphic->PreferredSize(axis), 0); break;
      case Property::Flexible: offer(graphic->FlexibleSize(axis), 0); break;
    }
  }
  return best;
}
}  // namespace

float LayoutUtility::GetMinSize(RectTransform& rect, int axis) { return Query(rect, axis, Property::Min, 0.f); }

float LayoutUtility::GetPreferredSize(RectTransform& rect, int axis) {
  // An element with a minimum of 120 and a preferred size of 90 reports 120.
  return std::max(GetMinSize(rect, axis), Query(rect, axis, Property::Preferred, 0.f));
}

float LayoutUtility::GetFlexibleSize(RectTransform& rect, int axis) {
  return Query(rect, axis, Property::Flexible, 0.f);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
  if (!rect.gameObject()->activeInHierarchy()) return false;
  const LayoutElement* e = rect.slots().layoutElement;
  return e == nullptr || !e->ignoreLayout;
}

}  // namespace engine
