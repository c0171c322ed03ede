/*
 * Teaches leaning as a chain in which each step starts the timer of the next: Activate,
 * StartBrakeStep, StartGasStep, Deactivate. The pedals, hints and speeds live in the controller,
 * which is fetched again at each step because it may be gone by then; in that case the chain
 * simply stops.
 */
#include "game/tutorial/RotationTutorialTrigger.h"

#include "engine/core/GameObject.h"
#include "game/flow/GameTime.h"
#include "game/tutorial/TutorialController.h"

namespace crag {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

void RotationTutorialTrigger::Activate() {
  TutorialController* c = Controller();
  if (!c) return;
  // TutorialButton runs the game at fullSpeed, so a press during this lesson gives rotationSpeed.
  c->fullSpeed = c->rotationSpeed;
  GameTime::SetTimeScale(c->targetTimeScale);
  InvokeAfterRealtimeDelay([this] { StartBrakeStep(); }, gasDelay);
}

void RotationTutorialTrigger::StartBrakeStep() {
  TutorialController* c = Controller();
  if (!c) return;
  c->SetBrakeInput(true);
  c->SetRotationPart(true);
  Show(c->tutorialBrakePanel, true);
  Show(c->tutorialBrakeRotatePanel, true);
  Show(c->tutorialBrakeRotatePointer, true);
  InvokeAfterRealtimeDelay(
      [this] {
        if (TutorialController* owner = Controller()) Show(owner->tutorialBrakeButton, true);
      },
      gasButtonEnableDelay);
  // This wait is in game time: at a scale of 0.1, a delay of 0.2 lasts 2 real seconds, and less
  // when a button press raises the scale.
  InvokeAfterDelay([this] { StartGasStep(); }, brakeRotationDelay);
}

void RotationTutorialTrigger::StartGasStep() {
  TutorialController* c = Controller();
  if (!c) return;
  Show(c->tutorialBrakeButton, false);
  Show(c->tutorialBrakePanel, false);
  Show(c->tutorialBrakeRotatePanel, false);
  Show(c->tutorialBrakeRotatePointer, false);
  Show(c->tutorialGasRotatePointer, true);
  c->SetGasInput(true);  // takes precedence over the still-held brake
  Show(c->tutorialGasPanel, true);
  Show(c->tutorialGasRotatePanel, true);
  // A press of the brake button may have left the game at fullSpeed, so the gas step sets the slow
  // scale again.
  GameTime::SetTimeScale(c->targetTimeScale);
  InvokeAfterRealtimeDelay(
      [this] {
        if (TutorialController* owner = Controller()) Show(owner->tutorialGasButton, true);
      },
      gasButtonEnableDelay);
  InvokeAfterDelay([this] { Deactivate(); }, tutorialExitDelay);
}

void RotationTutorialTrigger::Deactivate() {
  if (TutorialController* c = Controller()) {
    Show(c->tutorialGasPanel, false);
    Show(c->tutorialGasButton, false);
    Show(c->tutorialBrakeRotatePanel, false);
    Show(c->tutorialGasRotatePanel, false);
    Show(c->tutorialBrakeRotatePointer, false);
    Show(c->tutorialGasRotatePointer, false);
    c->SetGasInput(false);
    c->SetBrakeInput(false);
    c->SetRotationPart(false);
  }
  GameTime::SetTimeScale(1.f);
  // Cancels the steps still waiting; otherwise StartBrakeStep or StartGasStep could hold a pedal
  // again after this clean-up.
  StopAllRoutines();
}

}  // namespace crag
