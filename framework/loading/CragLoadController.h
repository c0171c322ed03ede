#pragma once
// The loading scene's controller. It loads the game scene (build index 1) in the background with activation held
// and, meanwhile, walks the start-up steps strictly one after another: at most one Run() per frame, each step only
// after the previous one has finished. It is a step itself, finished by the loading bar's animation event.
//
// No step holds start-up for ever: one that has not finished stepTimeoutSeconds of real (wall) time after its Run
// is passed over with one warning line and counts as done from then on; it may still finish in its own time. Real
// time, because a step waits on the network or an SDK, which the virtual clock of a headless run does not slow.
// A step that waits for the player (ISequenceOrder::WaitsForPlayer, the privacy gate) has no time-out.
//
// The game scene activates once loading has reached 0.9 and no step is pending (offline every step counts as
// done, except one that waits for the player); the controller's object survives the change so the walker
// finishes the remaining steps, and 0.6 s later the loading screen grows to 1.2 while it fades out, then goes
// away with its parent.
//
// The controller's object must be a scene root (it is kept across the scene change) and the steps should sit
// under it, so they survive too. The loading screen's parent must not be that root: the walker would die with it
// (it is refused with one error line and only the screen goes).

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "framework/loading/ISequenceOrder.h"

namespace crag {

class CragLoadController : public engine::Behaviour, public ISequenceOrder {
 public:
  static constexpr int GameSceneBuildIndex = 1;
  static constexpr float ActivationProgress = 0.9f;
  static constexpr float ScreenOutDelaySeconds = 0.6f;
  static constexpr float ScreenOutSeconds = 0.5f;
  static constexpr float ScreenOutScale = 1.2f;

  using ActivationCallback = std::function<void()>;

  CragLoadController() = default;
  // A copy has its own (empty) run state.
  CragLoadController(const CragLoadController& other);

  // The claimed controller, else the first one found in the loaded scenes (then kept); null when there is none.
  [[nodiscard]] static CragLoadController* Instance();

  // The controller's own step: Run does nothing; it is finished once the loading bar's animation has ended.
  void Run() override {}
  [[nodiscard]] bool IsFinished() override { return isLoadingAnimFinished; }

  engine::Routine LoadSceneFromLoadingScene(int buildIndex, ActivationCallback onActivated = {},
                                            bool useMinimumDuration = false);
  // The simpler variant: shows the screen, waits for the load (and the minimum), activates; no steps, no fade.
  engine::Routine LoadScene(int buildIndex, ActivationCallback onActivated = {}, bool useMinimumDuration = false);
  void SetLoadingScreenActive(bool value);

  void Awake() override;
  void Start() override;
  void Update() override;

  // Editor data.
  float minLoadingAmount = 2.f;  // seconds, used only when a minimum duration is asked for
  float stepTimeoutSeconds = 5.f;  // real seconds a step may take before start-up goes on without it
  engine::Ref<engine::GameObject> mainLoadingScreen;
  std::vector<engine::Ref<engine::GameObject>> loadingCheckList;  // run order; each carries an ISequenceOrder
  // Loading progress 0..1: the elapsed share of the minimum duration when one is asked for, else the scene load's.
  std::function<void(float)> progressUpdated;

  // Run state, for inspection.
  [[nodiscard]] int NextStepIndex() const { return nextStepIndex; }
  [[nodiscard]] int CurrentStepIndex() const { return currentStepIndex; }
  [[nodiscard]] int StepCount() const { return static_cast<int>(loadingCheckListDictionary.size()); }
  [[nodiscard]] bool SceneActivationAllowed() const { return activationAllowed; }
  // Whether the step at `index` was passed over by the start-up time-out.
  [[nodiscard]] bool StepTimedOut(int index) const;

 private:
  friend class LoadingOnFillScript;

  // The step at `index`; null when its object is gone or carries no step (such a step counts as finished).
  [[nodiscard]] ISequenceOrder* StepAt(int index) const;
  [[nodiscard]] bool AnyStepPending(bool online);
  // True once the step has run and outlived the time-out (then logged once and remembered).
  bool TimeOut(int index);
  [[nodiscard]] float Progress(const engine::SceneLoadOperation& load, double deadline, bool useMinimum) const;
  void FinishLoadingScreen();

  static inline engine::Ref<CragLoadController> instance;
  std::vector<engine::Ref<engine::Component>> loadingCheckListDictionary;
  std::vector<double> stepRunAt;   // wall-clock seconds of each step's Run; < 0 before
  std::vector<bool> stepTimedOut;
  bool isLoadingAnimFinished = false;
  engine::SceneLoadOperation pendingLoad;
  int nextStepIndex = 0;
  int currentStepIndex = 0;
  bool activationAllowed = false;
};

}  // namespace crag
