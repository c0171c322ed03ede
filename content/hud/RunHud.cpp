/*
 * Fades the HUD through its canvas group when a run starts or ends, listening only while enabled.
 */
#include "content/hud/RunHud.h"

#include "engine/ui/CanvasGroup.h"
#include "game/flow/CragController.h"

namespace crag {

void RunHud::SetShown(bool value) {
  shown = value;
  if (engine::CanvasGroup* canvasGroup = group.get()) {
    canvasGroup->SetAlpha(value ? 1.f : 0.f);
    // An invisible HUD would still catch presses, so input goes off together with the alpha.
    canvasGroup->SetBlocksRaycasts(value);
    canvasGroup->SetInteractable(value);
  }
}

void RunHud::OnEnable() {
  if (CragController* hub = CragController::Instance()) {
    listeners += hub->OnGameStart.Subscribe([this] { SetShown(true); }, Key());
    listeners += hub->OnGameEnd.Subscribe([this] { SetShown(false); }, Key());
    // A run already on has sent its start event, so the current state is read once here.
    SetShown(hub->IsRunActive());
  } else {
    SetShown(false);
  }
}

void RunHud::OnDisable() { listeners.Clear(); }

}  // namespace crag
