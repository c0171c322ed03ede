#pragma once
// The skip booster's HUD button (the booster button pattern of the jump, without the first-runs gate, on the
// stored skip count). It is offered only while the vehicle is inside a skip zone: the zone hands it its spline and
// follower, and a click uses one skip and carries the vehicle along that spline to the zone's end.
//
// Beyond the plain design:
//  - outside a zone the button stays off whatever the count does;
//  - a click while a skip is under way, or with no vehicle, uses nothing (a second skip used to be paid for and
//    then ignored by the vehicle);
//  - it follows the vehicle loader's announcements, so it always carries the current vehicle;
//  - a click that cannot skip says why on the button's reason line for a moment (a player sees the tap was heard).

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/event/Subscription.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoosterButtonBase.h"
#include "game/boosters/SkipBoosterConfigSO.h"

namespace crag {

class carController;

class SkipBoosterInGame : public BoosterButtonBase {
 public:
  SkipBoosterInGame() = default;
  // Designer fields only: the copy binds to its own vehicle and listeners when enabled.
  SkipBoosterInGame(const SkipBoosterInGame& other);

  // The enabled button; null when there is none.
  [[nodiscard]] static SkipBoosterInGame* Instance() { return instance.get(); }

  // ---- designer data ----
  engine::Ref<engine::Text> _amountText;
  engine::Ref<SkipBoosterConfigSO> configSO;
  engine::Ref<engine::GameObject> animationObject;
  // Optional: where a refused click says why, shown for reasonSeconds of real time.
  engine::Ref<engine::Text> reasonText;
  float reasonSeconds = 2.f;

  // ---- state ----
  engine::Ref<carController> car;
  engine::Ref<engine::SplineComputer> skipSpline;
  engine::Ref<engine::SplineFollower> skipFollower;

  // The button's click.
  void Skip();
  void EnableInteraction(engine::SplineComputer* spline, engine::SplineFollower* follower);
  void DisableInteraction();
  void SetBoosterData();
  void RefreshBoosterButton();
  void ConsumeBooster();
  void StopBoosterEffect();

  [[nodiscard]] bool IsOffered() const { return offered; }
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void ResourceUpdateOperations(int total) override;
  void OnPurchaseTypeResourceChanged() override {}

 private:
  void SayWhy(std::string_view reason);
  engine::Routine HideReasonLater(float seconds);

  static inline engine::Ref<SkipBoosterInGame> instance;

  bool offered = false;
  int reasonShowing = 0;  // the latest reason's number, so an older hide leaves a newer reason up
  engine::SubscriptionSet listeners;
};

}  // namespace crag
