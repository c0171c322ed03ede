#pragma once
// What the three in-run booster buttons share: a resource element (bound to the stored booster count) on a
// button, whose clickability is the button's interactable state, and the rule for offering a counted booster.

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/resources/NorvaneResource.h"

namespace crag {

class BoosterButtonBase : public NorvaneResource {
 public:
  // Boosters are not offered in a player's first two runs ("Play_Count" < 2).
  static constexpr int FirstOfferedPlay = 2;

  [[nodiscard]] bool IsClickable() const;

 protected:
  BoosterButtonBase() = default;
  BoosterButtonBase(const BoosterButtonBase& other) = default;

  [[nodiscard]] engine::Button* ButtonOf() const { return GetComponent<engine::Button>(); }
  void SetClickable(bool clickable) const;
  // Before the booster is offered its visuals are hidden and it cannot be clicked; afterwards they show the count,
  // clickable while one is left. Returns whether it is offered.
  bool ShowOfferedCount(engine::Text* amount, engine::GameObject* visuals) const;
  // The count on `amount`; clickable when `offered` and one is left.
  void ShowCount(engine::Text* amount, bool offered) const;
};

}  // namespace crag
