/*
 * Enabling registers the element in its object's slots, and disabling clears the slot only while
 * it still points here.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::OnEnable() { rectTransform()->slots().layoutElement = this; }

void LayoutElement::OnDisable() {
  if (RectTransform* rt = rectTransform(); rt && rt->slots().layoutElement == this) rt->slots().layoutElement = nullptr;
}

}  // namespace engine
