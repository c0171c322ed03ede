/*
 * Works out how the groups at and above an object combine. The three static queries share one
 * upward walk over the canvasGroup slots, which OnEnable and OnDisable keep to enabled groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Calls fn on each group from the object upwards until fn returns false. A group that ignores its
// parents is still visited before the walk stops, and objects without a group are stepped over.
template <class Fn>
void ForEachGroupUp(const GameObject* object, Fn&& fn) {
  for (const GameObject* go = object; go;) {
    const auto* rt = go->GetComponent<RectTransform>();
    const CanvasGroup* group = rt ? rt->slots().canvasGroup : nullptr;
    if (group) {
      if (!fn(*group)) return;
      if (group->ignoreParentGroups()) return;
    }
    Transform* parent = go->transform()->parent();
    go = parent ? parent->gameObject() : nullptr;
  }
}
}  // namespace

void CanvasGroup::SetAlpha(float value) { alpha_ = Mathf::Clamp01(value); }

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  bool allowed = true;
  ForEachGroupUp(object, [&](const CanvasGroup& g) {
    allowed = allowed && g.interactable();
    // One refusal settles the answer, as no group further up can undo it.
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
  bool allowed = true;
  ForEachGroupUp(object, [&](const CanvasGroup& g) {
    allowed = allowed && g.blocksRaycasts();
    return allowed;
  });
  return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject* object) {
  float alpha = 1.f;
  ForEachGroupUp(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    // Every group counts here: 0.5 inside 0.5 gives 0.25.
    return true;
  });
  return alpha;
}

void CanvasGroup::OnEnable() { rectTransform()->slots().canvasGroup = this; }

void CanvasGroup::OnDisable() {
  if (RectTransform* rt = rectTransform(); rt && rt->slots().canvasGroup == this) rt->slots().canvasGroup = nullptr;
}

}  // namespace engine
