/*
 * Lets a skip zone lend its spline to the button and spends one skip when the button is clicked.
 * EnableInteraction opens the offer and stores the path, Skip checks everything before paying and
 * hands the path to the vehicle's special moves, and DisableInteraction closes the offer. Refused
 * clicks go through SayWhy, whose text is hidden again by a timed routine.
 */
#include "game/boosters/SkipBoosterInGame.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "game/boosters/BoosterReports.h"
#include "game/flow/BonusController.h"
#include "game/flow/CragController.h"
#include "game/vehicle/CarSpecialMoves.h"
#include "game/vehicle/VehicleLoader.h"
#include "game/vehicle/carController.h"

namespace crag {

SkipBoosterInGame::SkipBoosterInGame(const SkipBoosterInGame& other)
    : BoosterButtonBase(other), _amountText(other._amountText), configSO(other.configSO), animationObject(other.animationObject) {}

void SkipBoosterInGame::OnEnable() {
  instance = this;
  if (SkipBoosterConfigSO* asset = configSO.get()) {
    config = asset->resourceData;
    asset->data.Register();
  }
  BoosterButtonBase::OnEnable();
  // Enabling starts without an offer, even if the button was disabled inside a zone. The flag is
  // reset before the refresh because ShowCount receives it.
  offered = false;
  RefreshBoosterButton();
  SetClickable(false);
  SetBoosterData();
  if (CragController* hub = CragController::Instance()) {
    listeners += hub->OnGameRestart.Subscribe([this] { SetBoosterData(); }, Key());
  }
  if (VehicleLoader* loader = VehicleLoader::Instance()) {
    listeners += loader->OnVehicleLoad.Subscribe([this](carController* vehicle) { car = vehicle; }, Key());
  }
  if (BonusController* counters = BonusController::Instance()) counters->SetBoosterType(BoosterType::Skip);
}

void SkipBoosterInGame::OnDisable() {
  listeners.Clear();
  StopBoosterEffect();
  BoosterButtonBase::OnDisable();
  if (SkipBoosterConfigSO* asset = configSO.get()) asset->data.Unregister();
  // Cleared only if it still points here: another button enabled in the meantime has taken the
  // place and must keep it.
  if (instance.get() == this) instance = nullptr;
}

void SkipBoosterInGame::SetBoosterData() {
  const VehicleLoader* loader = VehicleLoader::Instance();
  car = loader ? loader->LoadedVehicle() : nullptr;
}

void SkipBoosterInGame::ResourceUpdateOperations(int /*total*/) { RefreshBoosterButton(); }

void SkipBoosterInGame::RefreshBoosterButton() { ShowCount(_amountText.get(), offered); }

void SkipBoosterInGame::ConsumeBooster() {
  UpdateResource(-1);
  RefreshBoosterButton();
  BoosterReports::Used(BoosterType::Skip, config.ResourceName());
}

void SkipBoosterInGame::Skip() {
  if (GetResource() <= 0) {
    engine::Log::Info("You don't have any skip boosters");
    SayWhy("No skips left");
    return;
  }
  // The vehicle, the path and a running skip are all checked before ConsumeBooster, so each
  // refusal leaves the count unchanged. Keep any new condition above that call.
  CarSpecialMoves* moves = CarSpecialMoves::Of(car.get());
  if (!moves || !skipSpline || !skipFollower) {
    engine::Log::Warning("The skip booster has no vehicle or path to skip along; nothing is used");
    SayWhy("Nothing to skip here");
    return;
  }
  if (moves->IsSkipping()) {
    engine::Log::Info("A skip is already under way; nothing is used");
    SayWhy("Already skipping");
    return;
  }
  ConsumeBooster();
  engine::Log::Info("I have skipped");
  moves->Skip(skipSpline.get(), skipFollower.get());
}

void SkipBoosterInGame::SayWhy(std::string_view reason) {
  engine::Text* line = reasonText.get();
  if (!line) return;
  line->SetText(std::string(reason));
  line->gameObject()->SetActive(true);
  StartRoutine(HideReasonLater(reasonSeconds));
}

engine::Routine SkipBoosterInGame::HideReasonLater(float seconds) {
  // Each showing takes the next number and hides the line only if it is still the latest. With 2
  // seconds per reason, one shown at 0 and another at 1.5: the first wakes at 2, sees number 2
  // instead of its 1 and leaves the text up; the second hides it at 3.5.
  const int shown = ++reasonShowing;
  co_await engine::WaitForSecondsRealtime{seconds};
  if (shown != reasonShowing) co_return;
  if (engine::Text* line = reasonText.get()) line->gameObject()->SetActive(false);
}

void SkipBoosterInGame::EnableInteraction(engine::SplineComputer* spline, engine::SplineFollower* follower) {
  offered = true;
  if (engine::GameObject* shown = animationObject.get()) shown->SetActive(true);
  SetClickable(true);  // also at a count of 0, where a click only says so
  skipSpline = spline;
  skipFollower = follower;
}

// The stored spline and follower are kept; the closed button is what prevents their use, and the
// next EnableInteraction overwrites them.
void SkipBoosterInGame::DisableInteraction() {
  offered = false;
  if (engine::GameObject* shown = animationObject.get()) shown->SetActive(false);
  SetClickable(false);
}

// Hides the visuals only and does not interrupt a skip the vehicle has already begun. The reason
// line is hidden here because disabling ends the routine that would have done it.
void SkipBoosterInGame::StopBoosterEffect() {
  if (engine::GameObject* shown = animationObject.get()) shown->SetActive(false);
  if (engine::Text* line = reasonText.get()) line->gameObject()->SetActive(false);
}

}  // namespace crag
