/*
 * Ends the tutorial in one call: normal time scale, the finished flag in the save, the
 * controller's object switched off and the extra zoom set to 1.
 */
#include "game/tutorial/ExitTutorialTrigger.h"

#include "engine/core/GameObject.h"
#include "framework/camera/NorvaneCameraController.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "game/tutorial/TutorialController.h"

namespace crag {

void ExitTutorialTrigger::Activate() {
  GameTime::SetTimeScale(1.f);
  SaveLoadController::SetBool(CustomSaveParameters::TutorialFinished, true);
  if (TutorialController* c = Controller()) {
    c->MarkFinished();
    c->ShowHiddenObjects(true);
    c->gameObject()->SetActive(false);
  }
  if (NorvaneCameraController* camera = NorvaneCameraController::Instance()) camera->extraZoom = 1.f;
  // Raised last, so listeners such as ParallaxEffect run with the time scale and zoom already
  // restored.
  if (CragController* hub = CragController::Instance()) hub->onTutorialEnd.Invoke();
}

}  // namespace crag
