/*
 * Runs the gas lesson on the shared TutorialController: Activate, the delayed ShowGasButton and
 * Deactivate each fetch the controller anew, and Deactivate takes back the speed, the pedal and
 * the hints.
 */
#include "game/tutorial/GasTutorialTrigger.h"

#include "engine/core/GameObject.h"
#include "framework/camera/NorvaneCameraController.h"
#include "game/flow/GameTime.h"
#include "game/tutorial/TutorialController.h"

namespace crag {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

void GasTutorialTrigger::Activate() {
  TutorialController* c = Controller();
  if (!c) return;
  // Read before the overwrite below: with the default fullSpeed, 0.5 is kept here, button presses
  // use 1 while the zone is active, and Deactivate puts 0.5 back.
  savedFullSpeed = c->fullSpeed;
  c->fullSpeed = 1.f;
  if (NorvaneCameraController* camera = NorvaneCameraController::Instance()) camera->extraZoom = TutorialController::TutorialZoom;
  c->SetGasInput(true);
  Show(c->tutorialGasPanel, true);
  Show(c->tutorialGasHoldPanel, true);
  GameTime::SetTimeScale(c->targetTimeScale);
  InvokeAfterRealtimeDelay([this] { ShowGasButton(); }, gasButtonEnableDelay);
}

void GasTutorialTrigger::ShowGasButton() {
  if (TutorialController* c = Controller()) Show(c->tutorialGasButton, true);
}

void GasTutorialTrigger::Deactivate() {
  if (TutorialController* c = Controller()) {
    c->fullSpeed = savedFullSpeed;
    Show(c->tutorialGasButton, false);
    Show(c->tutorialGasPanel, false);
    Show(c->tutorialGasHoldPanel, false);
    c->SetGasInput(false);
  }
  GameTime::SetTimeScale(1.f);
  // Cancels a ShowGasButton still waiting, which would otherwise show the button after the lesson
  // has ended.
  StopAllRoutines();
}

}  // namespace crag
