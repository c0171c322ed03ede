#pragma once
// Base of the UI components: a Behaviour on an object with a RectTransform (added when missing).

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Behaviour {
 public:
  UIBehaviour() = default;
  // The copy finds its own object's RectTransform.
  UIBehaviour(const UIBehaviour& other) : Behaviour(other) {}
  ~UIBehaviour() override = default;

  [[nodiscard]] RectTransform* rectTransform();
  [[nodiscard]] const RectTransform* rectTransform() const;
  // Active in hierarchy and enabled.
  [[nodiscard]] bool IsActive() const { return isActiveAndEnabled(); }

 private:
  RectTransform* rectTransform_ = nullptr;
};

}  // namespace engine
