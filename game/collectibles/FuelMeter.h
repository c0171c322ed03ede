#pragma once
// The HUD's fuel bar and the marker of the nearest fuel canister on the distance ruler.
//
// The bar moves its image horizontally between minMax.x (empty) and minMax.y (full); a refill to full animates
// for animDuration seconds, during which level updates are ignored. The marker tracks the canister nearest to
// the vehicle while it is within fuelTrackingDistance metres and on the ruler; a canister left more than 5 m
// behind is reported once as missed to the run's counters and is not tracked again.
//
// The meter enabled last is the current one (Instance); it stops being current when disabled.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/vehicle/FuelGauge.h"

namespace crag {

class DistanceMeter;
class Fuel;

class FuelMeter : public FuelGauge {
 public:
  static constexpr float MissedMeters = 5.f;

  FuelMeter() = default;
  // Designer values only; the copy registers and listens when it is enabled.
  FuelMeter(const FuelMeter& other);

  [[nodiscard]] static FuelMeter* Instance();

  // ---- designer values ----
  engine::Ref<engine::RectTransform> fuelBarrelFillImage;
  engine::Vector2 minMax{};
  float animDuration = 0.5f;
  engine::Ref<engine::Animator> animator;
  float fuelTrackingDistance = 150.f;  // metres
  engine::Ref<engine::GameObject> fuelIcon;
  engine::Ref<DistanceMeter> distanceMeter;

  void SetFuelMeter(float fuel, float capacity) override;
  void PlayAnimation(int parameter) override;
  void PlayAnimation(int parameter, bool value) override;
  void ResetAnimation(int parameter) override;

  void AddFuelToList(Fuel* fuel);
  void RemoveFuelFromList(Fuel* fuel);
  void FindNearestFuel();
  void UpdateFuelMarker();

  [[nodiscard]] bool HasTarget() const { return static_cast<bool>(TargetFuel); }
  [[nodiscard]] engine::GameObject* Target() const { return TargetFuel.get(); }
  [[nodiscard]] const std::vector<engine::Ref<Fuel>>& Fuels() const { return fuels; }
  [[nodiscard]] engine::Vector2 FillPosition() const { return fillPosition; }
  [[nodiscard]] float FillAnimationEndTime() const { return fillAnimationEndTime; }
  [[nodiscard]] float CurrentDistance() const { return currentDistance; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void HandleGameRestart();
  void ClearFuels();
  void ClearTarget() { TargetFuel = nullptr; }
  void SetIconShown(bool shown);
  [[nodiscard]] bool IconShown() const;
  [[nodiscard]] float InGameDistance() const;
  [[nodiscard]] bool IsMissed(const engine::GameObject& canister) const;
  engine::Routine FuelFillRoutine(float fillAmount, float target);

  float fillAnimationEndTime = 0.f;
  engine::RoutineHandle fillRoutine;
  engine::Vector2 fillPosition{};
  std::vector<engine::Ref<Fuel>> fuels;
  std::vector<engine::Ref<engine::GameObject>> missed;  // reported to the run's counters, not tracked again
  engine::Ref<engine::GameObject> TargetFuel;
  float metersPerUnit = 0.353f;
  float currentDistance = 0.f;
  engine::Ref<engine::RectTransform> iconRect;
  engine::Ref<engine::RectTransform> rulerRect;
  int lowParameter = engine::Animator::StringToHash("Low");
  engine::SubscriptionSet hubListeners;
};

}  // namespace crag
