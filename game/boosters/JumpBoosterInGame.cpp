/*
 * Runs the jump booster button: it spends a stored booster, makes the vehicle jump and locks the
 * button until the jump is over. Jump sets isJumpLocked, and FixedUpdate releases it either after
 * a set time or once the vehicle has left the ground and landed. Game and vehicle events clear the
 * lock through their handlers. The car reference is taken on enable and replaced on each vehicle
 * load.
 */
#include "game/boosters/JumpBoosterInGame.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/boosters/BoosterReports.h"
#include "game/flow/BonusController.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "game/vehicle/CarSpecialMoves.h"
#include "game/vehicle/VehicleLoader.h"
#include "game/vehicle/carController.h"

namespace crag {

// Copies the wiring only; the lock state, car and listeners belong to each instance and are set up
// in its own OnEnable.
JumpBoosterInGame::JumpBoosterInGame(const JumpBoosterInGame& other)
    : BoosterButtonBase(other),
      amountText(other.amountText),
      configSo(other.configSo),
      jumpAnimation(other.jumpAnimation),
      fillImage(other.fillImage),
      boosterObject(other.boosterObject) {}

void JumpBoosterInGame::ShowLock(bool shown) const {
  if (engine::Image* fill = fillImage.get()) fill->gameObject()->SetActive(shown);
  if (engine::GameObject* animation = jumpAnimation.get()) animation->SetActive(shown);
}

void JumpBoosterInGame::OnEnable() {
  // The resource config is filled in before the base class is enabled, so the base starts with
  // this booster's resource. Register is paired with Unregister in OnDisable.
  if (JumpBoosterConfigSO* asset = configSo.get()) {
    config = asset->resourceData;
    asset->data.Register();
  }
  BoosterButtonBase::OnEnable();
  RefreshBoosterButton();
  VehicleLoader* loader = VehicleLoader::Instance();
  // A vehicle may already be loaded by now, so it is fetched directly; the subscription below
  // covers later loads.
  car = loader ? loader->LoadedVehicle() : nullptr;
  isJumpLocked = false;
  jumpElapsed = 0.f;
  if (loader) {
    listeners += loader->OnVehicleLoad.Subscribe([this](carController* vehicle) { HandleVehicleLoaded(vehicle); }, Key());
  }
  ShowLock(false);
  if (CragController* hub = CragController::Instance()) {
    listeners += hub->OnGameStart.Subscribe([this] { HandleGameStart(); }, Key());
    listeners += hub->OnGameRestart.Subscribe([this] { HandleGameRestart(); }, Key());
    listeners += hub->OnGameFail.Subscribe([this](FailCause cause) { HandleGameFail(cause); }, Key());
  }
  if (BonusController* counters = BonusController::Instance()) counters->SetBoosterType(BoosterType::Jump);
  engine::Log::Info("Jump Booster In Game Enabled");
}

void JumpBoosterInGame::OnDisable() {
  listeners.Clear();
  BoosterButtonBase::OnDisable();
  if (JumpBoosterConfigSO* asset = configSo.get()) asset->data.Unregister();
}

void JumpBoosterInGame::ResourceUpdateOperations(int /*total*/) { RefreshBoosterButton(); }

void JumpBoosterInGame::RefreshBoosterButton() { ShowOfferedCount(amountText.get(), boosterObject.get()); }

void JumpBoosterInGame::ConsumeBooster() {
  // The count drops first, so the refreshed button and the remaining-count report both show the
  // number after this use.
  UpdateResource(-1);
  RefreshBoosterButton();
  BoosterReports::Used(BoosterType::Jump, config.ResourceName());
  BoosterReports::Remaining(config.ResourceName(), "Nitro", GetResource(),
                            SaveLoadController::GetInt("ResourceNitro", 0));
}

void JumpBoosterInGame::Jump() {
  if (GetResource() <= 0) {
    engine::Log::Info("You don't have any jump boosters or can't jump right now");
    return;
  }
  // Checked before anything is spent, so a missing vehicle costs no booster.
  CarSpecialMoves* moves = CarSpecialMoves::Of(car.get());
  if (!moves) {
    engine::Log::Warning("The jump booster has no vehicle to jump; nothing is used");
    return;
  }
  ShowLock(true);
  ConsumeBooster();
  isJumpLocked = true;
  leftGround = false;
  // Must follow ConsumeBooster, whose refresh makes the button clickable again while boosters are
  // left.
  SetClickable(false);
  moves->Jump();
}

void JumpBoosterInGame::FixedUpdate() {
  if (!isJumpLocked) return;
  const JumpBoosterConfigSO* asset = configSo.get();
  // Without an asset the timed mode applies with a duration of 0.
  const JumpCapability capability = asset ? asset->data.JumpCapability() : JumpCapability::Time;
  if (capability == JumpCapability::Grounded) {
    const carController* vehicle = car.get();
    if (!vehicle) return;
    // The vehicle can still be on the ground in the steps right after the jump, so being grounded
    // releases the lock only once it has been seen in the air.
    if (!vehicle->grounded) {
      leftGround = true;
    } else if (leftGround) {
      isJumpLocked = false;
      SetClickable(true);
    }
    return;
  }
  const float jumpTime = asset ? asset->data.JumpTime() : 0.f;
  if (jumpElapsed <= jumpTime) {
    jumpElapsed += GameTime::FixedDeltaTime();
    // The fill shrinks as time passes: with a jump time of 2 s and 0.5 s elapsed it is 0.75. A
    // jump time of 0 gives 0 instead of dividing by it.
    if (engine::Image* fill = fillImage.get()) fill->SetFillAmount(jumpTime > 0.f ? 1.f - jumpElapsed / jumpTime : 0.f);
    return;
  }
  ShowLock(false);
  isJumpLocked = false;
  jumpElapsed = 0.f;
  SetClickable(GetResource() > 0);
}

// Leaves the button's clickability alone, so each caller sets that itself.
void JumpBoosterInGame::ResetJumpState() {
  isJumpLocked = false;
  leftGround = false;
  jumpElapsed = 0.f;
  ShowLock(false);
}

void JumpBoosterInGame::HandleVehicleLoaded(carController* vehicle) {
  car = vehicle;
  isJumpLocked = false;
  RefreshBoosterButton();
}

void JumpBoosterInGame::HandleGameStart() {
  RefreshBoosterButton();
  ResetJumpState();
}

void JumpBoosterInGame::HandleGameRestart() {
  RefreshBoosterButton();
  ResetJumpState();
}

void JumpBoosterInGame::HandleGameFail(FailCause /*cause*/) {
  // Clearing the lock afterwards also stops FixedUpdate from reaching the code that would make the
  // button clickable again after the fail.
  SetClickable(false);
  ResetJumpState();
}

}  // namespace crag
