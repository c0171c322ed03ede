#pragma once
// Fades, disables and lets clicks through a whole subtree: alpha multiplies every graphic below; interactable
// false makes every Selectable below non-interactable; blocksRaycasts false makes every graphic below invisible
// to pointers (they fall through to whatever is underneath). Groups nest: each enabled group on the way up
// counts, until one that ignores its parents. A disabled group has no effect.

#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

class CanvasGroup final : public UIBehaviour {
 public:
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup& other) = default;

  [[nodiscard]] float alpha() const { return alpha_; }
  void SetAlpha(float value);
  [[nodiscard]] bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  [[nodiscard]] bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  [[nodiscard]] bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // The combined effect of the groups at and above an object.
  [[nodiscard]] static bool AllowsInteraction(const GameObject* object);
  [[nodiscard]] static bool AllowsRaycasts(const GameObject* object);
  [[nodiscard]] static float CombinedAlpha(const GameObject* object);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1.f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
