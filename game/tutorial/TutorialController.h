#pragma once
// The tutorial of a fresh install: while the first run crosses the tutorial segment, its zones slow the game
// down, show hint panels and on-screen buttons and hold the gas or brake pedal for the player (the pedals read
// gasInput, brakeInput and rotationPart every physics step), until the exit zone ends the tutorial for good.
//
// The controller is idle unless this run starts on the tutorial segment: the tutorial is finished (or, by default,
// any run has been played), or the segment is switched off (tutorialConfig).
//
// Beyond the plain design: a run that fails, restarts or goes back to the garage while the tutorial is under way
// abandons it: the active zone is stopped, the pedals are let go, the hidden objects come back, time runs at 1 and
// the hub hears the tutorial end. Before, the zone's clean-up died with its segment, so the next runs kept full
// gas forced and the HUD hidden for the rest of the session.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "game/levels/TutorialConfigSO.h"
#include "game/vehicle/ITutorialInput.h"

namespace crag {

class TutorialTriggerBase;

class TutorialController : public engine::Behaviour, public ITutorialInput {
 public:
  static constexpr float TutorialZoom = 1.2f;

  TutorialController() = default;
  // Designer fields only: the copy decides for itself when it wakes.
  TutorialController(const TutorialController& other);

  // The stored controller, else the first live one found in the scene (then kept); null when there is none.
  [[nodiscard]] static TutorialController* Instance();

  // ---- designer data ----
  engine::Ref<engine::GameObject> tutorialGasPanel;
  engine::Ref<engine::GameObject> tutorialBrakePanel;
  engine::Ref<engine::GameObject> tutorialGasRotatePanel;
  engine::Ref<engine::GameObject> tutorialGasHoldPanel;
  engine::Ref<engine::GameObject> tutorialBrakeHoldPanel;
  engine::Ref<engine::GameObject> tutorialBrakeRotatePanel;
  engine::Ref<engine::GameObject> tutorialBrakeRotatePointer;
  engine::Ref<engine::GameObject> tutorialGasRotatePointer;
  engine::Ref<engine::GameObject> tutorialGasButton;
  engine::Ref<engine::GameObject> tutorialBrakeButton;
  float targetTimeScale = 0.1f;
  float rotationSpeed = 0.5f;
  float fullSpeed = 0.5f;
  std::vector<engine::Ref<engine::GameObject>> deactivateListOnTutorial;
  engine::Ref<TutorialConfigSO> tutorialConfig;  // optional: without it the segment counts as switched on

  // ---- the pedals' view (ITutorialInput) ----
  [[nodiscard]] bool gasInput() const override { return gasInputHeld; }
  [[nodiscard]] bool brakeInput() const override { return brakeInputHeld; }
  [[nodiscard]] bool rotationPart() const override { return rotationPartOn; }
  void SetGasInput(bool held) { gasInputHeld = held; }
  void SetBrakeInput(bool held) { brakeInputHeld = held; }
  void SetRotationPart(bool on) { rotationPartOn = on; }

  // Deactivates the active zone, if any, and activates `trigger`.
  void ActivateTrigger(TutorialTriggerBase* trigger);
  [[nodiscard]] TutorialTriggerBase* ActiveTrigger() const;
  // The on-screen buttons: a press hides `target` and lets the game run at fullSpeed; a release shows it again
  // and slows the game back down.
  void TutorialButton(engine::GameObject* target);
  void TutorialButtonExit(engine::GameObject* target);

  // The tutorial started in this scene and has neither finished nor been abandoned.
  [[nodiscard]] bool IsRunning() const { return started && !over; }
  // The exit zone's end: from now on no zone acts.
  void MarkFinished() { over = true; }
  void ShowHiddenObjects(bool shown) const;
  void AbandonTutorial();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  [[nodiscard]] bool TutorialSegmentPlays() const;

  static inline engine::Ref<TutorialController> instance;

  engine::Ref<TutorialTriggerBase> activeTrigger;
  bool gasInputHeld = false;
  bool brakeInputHeld = false;
  bool rotationPartOn = false;
  bool started = false;
  bool over = false;
  engine::SubscriptionSet runListeners;  // for the controller's life: a hidden controller still cleans up
};

}  // namespace crag
