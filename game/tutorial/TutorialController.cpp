/*
 * Decides in Awake whether the tutorial runs, then keeps what its zones share: the active zone,
 * the held pedals, the speeds and the hint objects. Zones come in through ActivateTrigger, which
 * stops the previous zone before it starts the next. The flags started and over bound the
 * tutorial's life, and AbandonTutorial acts only between the two. The time scale and the camera
 * zoom lie outside this object, so they have to be put back explicitly.
 */
#include "game/tutorial/TutorialController.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/camera/NorvaneCameraController.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "game/tutorial/TutorialTriggerBase.h"

namespace crag {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

// A new designer field has to be added to this list, or copies get its default value. The members
// left out, such as started, over and runListeners, begin fresh.
TutorialController::TutorialController(const TutorialController& other)
    : engine::Behaviour(other),
      tutorialGasPanel(other.tutorialGasPanel),
      tutorialBrakePanel(other.tutorialBrakePanel),
      tutorialGasRotatePanel(other.tutorialGasRotatePanel),
      tutorialGasHoldPanel(other.tutorialGasHoldPanel),
      tutorialBrakeHoldPanel(other.tutorialBrakeHoldPanel),
      tutorialBrakeRotatePanel(other.tutorialBrakeRotatePanel),
      tutorialBrakeRotatePointer(other.tutorialBrakeRotatePointer),
      tutorialGasRotatePointer(other.tutorialGasRotatePointer),
      tutorialGasButton(other.tutorialGasButton),
      tutorialBrakeButton(other.tutorialBrakeButton),
      targetTimeScale(other.targetTimeScale),
      rotationSpeed(other.rotationSpeed),
      fullSpeed(other.fullSpeed),
      deactivateListOnTutorial(other.deactivateListOnTutorial),
      tutorialConfig(other.tutorialConfig) {}

TutorialController* TutorialController::Instance() {
  // A stored controller that is gone gives null here, and the scene is searched again.
  if (TutorialController* stored = instance.get()) return stored;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<TutorialController>();
  return instance.get();
}

bool TutorialController::TutorialSegmentPlays() const {
  const TutorialConfigSO* config = tutorialConfig.get();
  return !config || config->EnableTutorialLevel();
}

void TutorialController::Awake() {
  // PlayCount only supplies the default for a missing TutorialFinished entry: with no entry and a
  // count of 3 the tutorial stays idle, while a stored false lets it start even then.
  const bool playedBefore = SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0) != 0;
  if (SaveLoadController::GetBool(CustomSaveParameters::TutorialFinished, playedBefore)) return;
  if (!TutorialSegmentPlays()) {
    engine::Log::Info("The tutorial segment is switched off; the tutorial stays idle");
    return;
  }
  started = true;
  ShowHiddenObjects(false);
  CragController* hub = CragController::Instance();
  if (hub) {
    // AbandonTutorial needs started, which is already set, and the listeners are in place before
    // the hub announces the start. Without a hub the tutorial still runs, but no run event
    // abandons it.
    runListeners += hub->OnGameFail.Subscribe([this](FailCause) { AbandonTutorial(); }, Key());
    runListeners += hub->OnGameRestart.Subscribe([this] { AbandonTutorial(); }, Key());
    runListeners += hub->OnGameEnd.Subscribe([this] { AbandonTutorial(); }, Key());
    hub->onTutorialStart.Invoke();
  }
}

void TutorialController::OnEnable() {
  Show(tutorialGasPanel, false);
  Show(tutorialBrakeButton, false);
  Show(tutorialBrakePanel, false);
  Show(tutorialGasButton, false);
}

void TutorialController::OnDisable() {
  if (SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0) != 0) {
    gasInputHeld = false;
    brakeInputHeld = false;
    ShowHiddenObjects(true);
  }
  // Done whatever PlayCount says: the scale is global and would keep the game slow after the
  // controller is disabled.
  GameTime::SetTimeScale(1.f);
}

void TutorialController::ShowHiddenObjects(bool shown) const {
  for (const auto& object : deactivateListOnTutorial) Show(object, shown);
}

TutorialTriggerBase* TutorialController::ActiveTrigger() const { return activeTrigger.get(); }

void TutorialController::ActivateTrigger(TutorialTriggerBase* trigger) {
  // The old zone goes first, because its Deactivate sets the scale to 1 and lets go of pedals the
  // new zone may set in Activate. A zone that timed out is still stored here, so its Deactivate
  // can run twice and must bear it.
  if (TutorialTriggerBase* previous = activeTrigger.get()) previous->Deactivate();
  activeTrigger = trigger;
  if (trigger) trigger->Activate();
}

void TutorialController::TutorialButton(engine::GameObject* target) {
  if (target) target->SetActive(false);
  GameTime::SetTimeScale(fullSpeed);
}

void TutorialController::TutorialButtonExit(engine::GameObject* target) {
  if (target) target->SetActive(true);
  GameTime::SetTimeScale(targetTimeScale);
}

void TutorialController::AbandonTutorial() {
  if (!IsRunning()) return;
  // Set before anything else, so a fail followed by a restart cleans up and tells the hub only
  // once.
  over = true;
  // Stopping the zone also cancels its waiting steps, which could otherwise show hints again after
  // the sweep below.
  if (TutorialTriggerBase* zone = activeTrigger.get()) zone->Deactivate();
  activeTrigger = nullptr;
  gasInputHeld = false;
  brakeInputHeld = false;
  rotationPartOn = false;
  for (const auto* panel : {&tutorialGasPanel, &tutorialBrakePanel, &tutorialGasRotatePanel, &tutorialGasHoldPanel,
                            &tutorialBrakeHoldPanel, &tutorialBrakeRotatePanel, &tutorialBrakeRotatePointer,
                            &tutorialGasRotatePointer, &tutorialGasButton, &tutorialBrakeButton}) {
    Show(*panel, false);
  }
  ShowHiddenObjects(true);
  GameTime::SetTimeScale(1.f);
  // Undoes the TutorialZoom of 1.2 that the gas zone sets.
  if (NorvaneCameraController* camera = NorvaneCameraController::Instance()) camera->extraZoom = 1.f;
  engine::Log::Info("The tutorial was left before its end; it will not come back");
  if (CragController* hub = CragController::Instance()) hub->onTutorialEnd.Invoke();
}

}  // namespace crag
