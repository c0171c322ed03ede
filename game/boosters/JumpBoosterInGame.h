#pragma once
// The jump booster's HUD button: a resource element bound to the stored jump count, so its number and state
// follow every change of the count. A click uses one jump and makes the vehicle jump; the button then stays locked
// until the booster's capability allows the next jump: after JumpTime seconds (Time), or once the vehicle is back
// on the ground (Grounded). Boosters are not offered in a player's first two runs ("Play_Count" < 2).
//
// Beyond the plain design:
//  - a click with no vehicle to jump uses nothing (the count used to drop first);
//  - in Grounded mode the lock waits for the vehicle to leave the ground before it counts a landing, so a jump
//    taken from the ground is not unlocked again on the very next step;
//  - the analytics reports are skipped when there is no logger, so a use never fails half-way.

#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoosterButtonBase.h"
#include "game/boosters/JumpBoosterConfigSO.h"
#include "game/flow/FailCause.h"

namespace crag {

class carController;

class JumpBoosterInGame : public BoosterButtonBase {
 public:
  JumpBoosterInGame() = default;
  // Designer fields only: the copy binds to its own vehicle and listeners when enabled.
  JumpBoosterInGame(const JumpBoosterInGame& other);

  // ---- designer data ----
  engine::Ref<engine::Text> amountText;
  engine::Ref<JumpBoosterConfigSO> configSo;
  engine::Ref<engine::GameObject> jumpAnimation;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::GameObject> boosterObject;

  // ---- state ----
  engine::Ref<carController> car;
  float jumpElapsed = 0.f;
  bool isJumpLocked = false;

  // The button's click.
  void Jump();
  void RefreshBoosterButton();
  void ConsumeBooster();
  void ResetJumpState();

  void HandleVehicleLoaded(carController* vehicle);
  void HandleGameStart();
  void HandleGameRestart();
  void HandleGameFail(FailCause cause);

  void OnEnable() override;
  void FixedUpdate() override;
  void OnDisable() override;

 protected:
  void ResourceUpdateOperations(int total) override;
  void OnPurchaseTypeResourceChanged() override {}

 private:
  void ShowLock(bool shown) const;

  bool leftGround = false;
  engine::SubscriptionSet listeners;
};

}  // namespace crag
