/*
 * Enabling puts the mask in its object's slots; disabling removes only its own entry.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::OnEnable() { rectTransform()->slots().mask = this; }

void RectMask::OnDisable() {
  if (RectTransform* rt = rectTransform(); rt && rt->slots().mask == this) rt->slots().mask = nullptr;
}

}  // namespace engine
