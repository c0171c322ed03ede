/*
 * Finds the object's RectTransform: the non-const accessor adds a missing one and caches it, while
 * the const one only searches and may return null.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() {
  if (rectTransform_ == nullptr && gameObject() != nullptr) rectTransform_ = RectTransform::Of(gameObject());
  return rectTransform_;
}

const RectTransform* UIBehaviour::rectTransform() const {
  if (rectTransform_ != nullptr) return rectTransform_;
  return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace engine
