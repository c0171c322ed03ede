/*
 * Runs the start-up steps in order while the game scene loads in the background, and lets that
 * scene activate once it is loaded, no step is pending and the minimum time has passed. Start
 * builds the step list and launches the loading routine; Update then advances the steps, at most
 * one Run per frame, while the routine polls the same steps through AnyStepPending. Both sides
 * share the step list, run times and time-out marks, all keyed by step index. After activation the
 * loading screen is faded out and destroyed.
 */
#include "framework/loading/CragLoadController.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/RunReport.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "services/analytics/AnalyticsSdkInit.h"

namespace crag {
namespace {

bool DeviceOnline() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

CragLoadController::CragLoadController(const CragLoadController& other)
    : engine::Behaviour(other),
      ISequenceOrder(other),
      minLoadingAmount(other.minLoadingAmount),
      stepTimeoutSeconds(other.stepTimeoutSeconds),
      mainLoadingScreen(other.mainLoadingScreen),
      loadingCheckList(other.loadingCheckList),
      progressUpdated(other.progressUpdated) {}

CragLoadController* CragLoadController::Instance() {
  if (CragLoadController* claimed = instance.get()) return claimed;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<CragLoadController>();
  return instance.get();
}

void CragLoadController::Awake() {
  // The first controller to claim the slot keeps it, whether by waking or by being found through
  // Instance.
  if (!instance) instance = this;
  // Analytics may report from here on; the steps have not run yet.
  AnalyticsSdkInit::loadedAndReady = true;
}

void CragLoadController::Start() {
  loadingCheckListDictionary.clear();
  for (std::size_t i = 0; i < loadingCheckList.size(); ++i) {
    engine::GameObject* object = loadingCheckList[i].get();
    ISequenceOrder* step = object ? object->GetComponent<ISequenceOrder>() : nullptr;
    if (!step) {
      engine::Log::Error("Start-up step {} ('{}') is not a start-up step; it is skipped", i,
                         object ? object->name() : std::string("missing"));
    }
    // A slot is kept even without a step, so indexes stay in line with loadingCheckList and the
    // two vectors below. The cast goes sideways from the interface to the component that the
    // reference holds; StepAt casts back.
    loadingCheckListDictionary.emplace_back(step ? dynamic_cast<engine::Component*>(step) : nullptr);
  }
  stepRunAt.assign(loadingCheckListDictionary.size(), -1.0);
  stepTimedOut.assign(loadingCheckListDictionary.size(), false);
  isLoadingAnimFinished = false;
  StartRoutine(LoadSceneFromLoadingScene(GameSceneBuildIndex));
}

ISequenceOrder* CragLoadController::StepAt(int index) const {
  if (index < 0 || index >= StepCount()) return nullptr;
  return dynamic_cast<ISequenceOrder*>(loadingCheckListDictionary[static_cast<std::size_t>(index)].get());
}

// A step runs only when both indexes are equal, that is when the one before it is done. With both
// at 2, step 2 runs and the next index becomes 3; once step 2 finishes or times out, the current
// index becomes 3 and the following frame runs step 3. An empty slot is passed over without a Run.
void CragLoadController::Update() {
  if (nextStepIndex >= StepCount()) return;
  if (nextStepIndex == currentStepIndex) {
    if (ISequenceOrder* step = StepAt(nextStepIndex)) {
      engine::Log::Info("Start-up step {}/{}: {}", nextStepIndex + 1, StepCount(),
                        loadingCheckListDictionary[static_cast<std::size_t>(nextStepIndex)]->gameObject()->name());
      stepRunAt[static_cast<std::size_t>(nextStepIndex)] = engine::World::Current().System<engine::WallClock>().Now();
      step->Run();
    }
    ++nextStepIndex;
  }
  ISequenceOrder* current = StepAt(currentStepIndex);
  if (!current || current->IsFinished() || TimeOut(currentStepIndex)) currentStepIndex = nextStepIndex;
}

bool CragLoadController::StepTimedOut(int index) const {
  return index >= 0 && index < static_cast<int>(stepTimedOut.size()) && stepTimedOut[static_cast<std::size_t>(index)];
}

// Gives a step up once stepTimeoutSeconds have passed since its Run. The mark is kept, so the
// warning is logged once. With a limit of 5 and a Run at 12.0, a check at 16.9 still waits and one
// at 17.0 gives up. A step that has not run (time -1) or that waits for the player is not timed
// out.
bool CragLoadController::TimeOut(int index) {
  if (index < 0 || index >= static_cast<int>(stepRunAt.size())) return false;
  const auto i = static_cast<std::size_t>(index);
  if (stepTimedOut[i]) return true;
  if (stepRunAt[i] < 0.0) return false;
  if (const ISequenceOrder* step = StepAt(index); step && step->WaitsForPlayer()) return false;
  const double waited = engine::World::Current().System<engine::WallClock>().Now() - stepRunAt[i];
  if (waited < static_cast<double>(stepTimeoutSeconds)) return false;
  stepTimedOut[i] = true;
  engine::Log::Warning("Start-up goes on without step {}/{} ('{}'): not finished after {} s", index + 1, StepCount(),
                       loadingCheckListDictionary[i]->gameObject()->name(), stepTimeoutSeconds);
  return true;
}

// A step not yet run cannot time out, so online it holds the scene back until Update reaches it,
// unless it already reports finished.
bool CragLoadController::AnyStepPending(bool online) {
  bool pending = false;
  // Every step is asked, in order, even when an earlier one is pending: a step may settle itself when asked.
  // Offline a step counts as done, except one that waits for the player: a consent is not skipped by a lost network.
  for (int i = 0; i < StepCount(); ++i) {
    ISequenceOrder* step = StepAt(i);
    if (step && !step->IsFinished() && (online || step->WaitsForPlayer()) && !TimeOut(i)) pending = true;
  }
  return pending;
}

float CragLoadController::Progress(const engine::SceneLoadOperation& load, double deadline, bool useMinimum) const {
  if (useMinimum && minLoadingAmount > 0.f) {
    // Equals the time since loading began, as the deadline is start plus minimum. With a minimum
    // of 4 and a start at 10 the deadline is 14, so at 11 the result is (11 - 14 + 4) / 4 = 0.25.
    const double elapsed = engine::Time::timeAsDouble() - deadline + minLoadingAmount;
    return std::clamp(static_cast<float>(elapsed / minLoadingAmount), 0.f, 1.f);
  }
  return std::clamp(load.progress() / ActivationProgress, 0.f, 1.f);
}

engine::Routine CragLoadController::LoadSceneFromLoadingScene(int buildIndex, ActivationCallback onActivated,
                                                              bool useMinimumDuration) {
  pendingLoad = engine::World::Current().Scenes().LoadSceneAsync(buildIndex);
  pendingLoad.SetAllowSceneActivation(false);
  const double deadline = useMinimumDuration ? engine::Time::timeAsDouble() + minLoadingAmount : 0.0;
  co_await engine::WaitForEndOfFrame{};
  while (true) {
    if (progressUpdated) progressUpdated(Progress(pendingLoad, deadline, useMinimumDuration));
    // Polled on each pass, ahead of the other conditions, because asking can settle a step or mark
    // a time-out. Without a minimum the deadline is 0 and does not delay the exit.
    const bool pending = AnyStepPending(DeviceOnline());
    if (pendingLoad.progress() >= ActivationProgress && !pending && engine::Time::timeAsDouble() >= deadline) break;
    co_await engine::WaitForEndOfFrame{};
  }
  engine::Log::Info("Loading done: scene {} activates at {:.2f} s ({} of {} start-up steps run)", buildIndex,
                    engine::Time::time(), std::min(nextStepIndex, StepCount()), StepCount());
  engine::RunReport::Set("startup_activation_seconds", std::round(engine::Time::timeAsDouble() * 1000.0) / 1000.0);
  // Must come before activation: this routine belongs to the controller, which has to outlive the
  // loading scene for the delay and the fade to follow.
  engine::DontDestroyOnLoad(gameObject());
  pendingLoad.AllowActivation();
  activationAllowed = true;
  if (onActivated) onActivated();
  co_await engine::WaitForSeconds{ScreenOutDelaySeconds};
  SetLoadingScreenActive(false);
}

// Loads a scene without consulting the start-up steps, through a local handle that leaves
// pendingLoad alone. The callback runs once activation is allowed, with no wait for the scene to
// become active.
engine::Routine CragLoadController::LoadScene(int buildIndex, ActivationCallback onActivated,
                                              bool useMinimumDuration) {
  if (engine::GameObject* screen = mainLoadingScreen.get()) screen->SetActive(true);
  engine::SceneLoadOperation load = engine::World::Current().Scenes().LoadSceneAsync(buildIndex);
  load.SetAllowSceneActivation(false);
  const double deadline = useMinimumDuration ? engine::Time::timeAsDouble() + minLoadingAmount : 0.0;
  while (true) {
    if (progressUpdated) progressUpdated(Progress(load, deadline, useMinimumDuration));
    if (load.progress() >= ActivationProgress && engine::Time::timeAsDouble() >= deadline) break;
    co_await engine::WaitForEndOfFrame{};
  }
  load.AllowActivation();
  if (onActivated) onActivated();
  co_await engine::NextFrame{};
}

void CragLoadController::SetLoadingScreenActive(bool value) {
  engine::GameObject* screen = mainLoadingScreen.get();
  if (!screen) return;
  if (value) {
    screen->SetActive(true);
    return;
  }
  // Grows with an overshoot while it fades; the fade's end takes the screen away.
  engine::DOScale(screen->transform(), ScreenOutScale, ScreenOutSeconds).SetEase(engine::Ease::OutBack);
  // The tween may end after the controller is gone, so the callback checks a Ref instead of
  // capturing this.
  engine::Ref<CragLoadController> self(this);
  auto finish = [self] {
    if (CragLoadController* controller = self.get()) controller->FinishLoadingScreen();
  };
  if (engine::CanvasGroup* group = screen->GetComponent<engine::CanvasGroup>()) {
    engine::Ref<engine::CanvasGroup> fading(group);
    engine::Tweens::To<float>([fading] { return fading ? fading->alpha() : 0.f; },
                              [fading](float alpha) {
                                if (fading) fading->SetAlpha(alpha);
                              },
                              0.f, ScreenOutSeconds, group)
        .OnComplete(finish);
  } else {
    // Without a CanvasGroup nothing fades; a delay of the same length lets the scaling play before
    // the screen is removed.
    engine::Tweens::DelayedCall(ScreenOutSeconds, finish, false, this);
  }
}

void CragLoadController::FinishLoadingScreen() {
  engine::GameObject* screen = mainLoadingScreen.get();
  if (!screen) return;
  screen->SetActive(false);
  engine::Transform* parent = screen->transform()->parent();
  bool parentHoldsController = false;
  // Climbs from the controller to the root looking for the screen's parent. Destroying that parent
  // would take the controller with it, so in that case just the screen goes.
  for (engine::Transform* t = transform(); t && parent; t = t->parent()) parentHoldsController |= (t == parent);
  if (parentHoldsController) {
    engine::Log::Error("The loading screen's parent '{}' holds the loading controller; only the screen is removed",
                       parent->gameObject()->name());
    engine::Destroy(screen);
    return;
  }
  engine::Destroy(parent ? static_cast<engine::Object*>(parent->gameObject()) : screen);
}

}  // namespace crag
