#include "content/boosters/TutorialHoldButton.h"

#include "game/tutorial/TutorialController.h"

namespace crag {

void TutorialHoldButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TutorialButton(target.get());
}

void TutorialHoldButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TutorialButtonExit(target.get());
}

}  // namespace crag
