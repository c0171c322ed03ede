/*
 * Ties a booster button's visibility and clickability to the play count and the stored booster
 * count. ShowOfferedCount decides whether the booster is offered and leaves the count display to
 * ShowCount.
 */
#include "game/boosters/BoosterButtonBase.h"

#include <string>

#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"

namespace crag {

bool BoosterButtonBase::IsClickable() const {
  const engine::Button* button = ButtonOf();
  return button && button->interactable();
}

void BoosterButtonBase::SetClickable(bool clickable) const {
  if (engine::Button* button = ButtonOf()) button->SetInteractable(clickable);
}

bool BoosterButtonBase::ShowOfferedCount(engine::Text* amount, engine::GameObject* visuals) const {
  // A missing play count reads as 0, so the booster stays hidden; 1 still hides it and 2 shows it.
  const bool offered = SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0) >= FirstOfferedPlay;
  if (visuals) visuals->SetActive(offered);
  if (offered) {
    ShowCount(amount, true);
  } else {
    SetClickable(false);
  }
  return offered;
}

void BoosterButtonBase::ShowCount(engine::Text* amount, bool offered) const {
  const int count = GetResource();
  if (amount) amount->SetText(std::to_string(count));
  SetClickable(offered && count > 0);
}

}  // namespace crag
