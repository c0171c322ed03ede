/*
 * Drives two separate HUD parts: the fuel bar, set by SetFuelMeter and its fill routine, and the
 * canister marker, refreshed from Update. Canisters enter and leave the fuels list through
 * AddFuelToList and RemoveFuelFromList, and FindNearestFuel picks the target from it.
 * UpdateFuelMarker follows that target until it falls too far behind, then moves it to the missed
 * list and searches again. Both lists are emptied whenever the meter is enabled or the game
 * restarts.
 */
#include "game/collectibles/FuelMeter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "game/collectibles/Fuel.h"
#include "game/flow/CragController.h"
#include "game/flow/FuelController.h"
#include "game/flow/GameTime.h"
#include "game/levels/meter/DistanceMeter.h"
#include "game/vehicle/VehicleLoader.h"

namespace crag {

FuelMeter::FuelMeter(const FuelMeter& other)
    : FuelGauge(other),
      fuelBarrelFillImage(other.fuelBarrelFillImage),
      minMax(other.minMax),
      animDuration(other.animDuration),
      animator(other.animator),
      fuelTrackingDistance(other.fuelTrackingDistance),
      fuelIcon(other.fuelIcon),
      distanceMeter(other.distanceMeter) {}

// Null when there is no current gauge or when it is not a FuelMeter, so callers test the result.
FuelMeter* FuelMeter::Instance() { return dynamic_cast<FuelMeter*>(FuelGauge::Current()); }

void FuelMeter::Awake() {
  // Without a distance meter the default metersPerUnit stays in use.
  if (const DistanceMeter* meter = distanceMeter.get()) metersPerUnit = meter->GetDistanceMultiplier();
  if (engine::GameObject* icon = fuelIcon.get()) {
    iconRect = engine::RectTransform::Of(icon);
    engine::Transform* parent = icon->transform()->parent();
    rulerRect = parent ? engine::RectTransform::Of(parent->gameObject()) : nullptr;
  }
}

void FuelMeter::OnEnable() {
  BecomeCurrent();
  HandleGameRestart();
  if (CragController* hub = CragController::Instance()) {
    hubListeners += hub->OnGameRestart.Subscribe([this] { HandleGameRestart(); }, Key());
    hubListeners += hub->OnGameEnd.Subscribe([this] { ClearTarget(); }, Key());
  }
}

void FuelMeter::OnDisable() {
  hubListeners.Clear();
  LeaveCurrent();
}

void FuelMeter::Update() { UpdateFuelMarker(); }

void FuelMeter::HandleGameRestart() {
  if (engine::Animator* a = animator.get()) a->SetBool(lowParameter, false);
  StopRoutine(fillRoutine);
  ClearFuels();
}

void FuelMeter::ClearFuels() {
  if (IconShown()) SetIconShown(false);
  fuels.clear();
  missed.clear();
}

bool FuelMeter::IsMissed(const engine::GameObject& canister) const {
  return std::ranges::any_of(missed, [&canister](const engine::Ref<engine::GameObject>& m) { return m.get() == &canister; });
}

// Below full the bar is placed directly: with minMax (-100, 0), 25 fuel of 50 gives r = 0.5 and x
// = -50. A capacity of 0 or less counts as empty. At full or above, an animation window opens
// instead, and until fillAnimationEndTime passes the first line drops further calls, lower levels
// included.
void FuelMeter::SetFuelMeter(float fuel, float capacity) {
  if (fillAnimationEndTime > GameTime::Time()) return;
  engine::RectTransform* image = fuelBarrelFillImage.get();
  const float r = capacity > 0.f ? fuel / capacity : 0.f;
  if (r < 1.f) {
    const float x = minMax.x + std::clamp(r, 0.f, 1.f) * (minMax.y - minMax.x);
    if (image) {
      fillPosition = {x, image->anchoredPosition().y};
      image->SetAnchoredPosition(fillPosition);
    }
    return;
  }
  fillAnimationEndTime = GameTime::Time() + animDuration;
  const float span = minMax.y - minMax.x;
  // The share of the bar already filled; a missing image or a zero span gives 1 and avoids
  // dividing by zero.
  const float f = image && span != 0.f ? (image->localPosition().x - minMax.x) / span : 1.f;
  if (isActiveAndEnabled()) {
    StopRoutine(fillRoutine);
    fillRoutine = StartRoutine(FuelFillRoutine(f, r));
  }
}

// Eases the bar towards minMax.y. Starting at 0.5 with target 1, animDuration 0.5 and a first
// frame of 0.02 s, k is 0.5 / 0.5 * 0.02 = 0.02, so each frame covers 2% of what is left and the
// steps get smaller.
engine::Routine FuelMeter::FuelFillRoutine(float fillAmount, float target) {
  // The share of the remaining way covered each frame, fixed from the first frame.
  const float k = animDuration > 0.f ? (target - fillAmount) / animDuration * GameTime::DeltaTime() : 1.f;
  while (GameTime::Time() < fillAnimationEndTime) {
    if (engine::RectTransform* image = fuelBarrelFillImage.get()) {
      const engine::Vector2 p = image->anchoredPosition();
      fillPosition = {p.x + (minMax.y - p.x) * std::clamp(k, 0.f, 1.f), p.y};
      image->SetAnchoredPosition(fillPosition);
    }
    co_await engine::WaitForEndOfFrame{};
  }
}

void FuelMeter::PlayAnimation(int parameter) {
  if (engine::Animator* a = animator.get()) a->SetTrigger(parameter);
}

void FuelMeter::PlayAnimation(int parameter, bool value) {
  if (engine::Animator* a = animator.get()) a->SetBool(parameter, value);
}

void FuelMeter::ResetAnimation(int parameter) {
  if (engine::Animator* a = animator.get()) a->ResetTrigger(parameter);
}

void FuelMeter::AddFuelToList(Fuel* fuel) {
  if (!fuel) return;
  // A canister that is already listed is not added twice.
  const bool known = std::ranges::any_of(fuels, [fuel](const engine::Ref<Fuel>& f) { return f.get() == fuel; });
  if (!known) fuels.emplace_back(fuel);
}

void FuelMeter::RemoveFuelFromList(Fuel* fuel) {
  if (!fuel) {
    engine::Log::Error("You are trying to remove a null fuel from the list!!!");
    return;
  }
  // Entries whose canister no longer exists are dropped in the same pass.
  std::erase_if(fuels, [fuel](const engine::Ref<Fuel>& f) { return !f || f.get() == fuel; });
  std::erase_if(missed, [fuel](const engine::Ref<engine::GameObject>& m) { return !m || m.get() == fuel->gameObject(); });
  // Cleared before the search because FindNearestFuel returns early, leaving the target untouched,
  // when the list is empty or there is no vehicle.
  TargetFuel = nullptr;
  FindNearestFuel();
}

void FuelMeter::FindNearestFuel() {
  if (fuels.empty()) return;
  SetIconShown(false);
  const VehicleLoader* loader = VehicleLoader::Instance();
  const engine::GameObject* vehicle = loader ? loader->Player() : nullptr;
  if (!vehicle) return;
  const engine::Vector3 from = vehicle->transform()->position();
  // Starting from infinity lets the first eligible canister win; on equal distances the one listed
  // earlier stays. If none is eligible, chosen remains null and the target is cleared.
  float nearest = std::numeric_limits<float>::infinity();
  engine::GameObject* chosen = nullptr;
  for (const auto& ref : fuels) {
    const Fuel* fuel = ref.get();
    if (!fuel) continue;
    // A canister reported missed lies behind; tracking it again would hide the one ahead.
    if (IsMissed(*fuel->gameObject())) continue;
    const float distance = engine::Vector3::Distance(from, fuel->transform()->position());
    if (distance < nearest) {
      nearest = distance;
      chosen = fuel->gameObject();
    }
  }
  TargetFuel = chosen;
  if (engine::GameObject* icon = fuelIcon.get()) {
    const engine::Vector3 local = icon->transform()->localPosition();
    icon->transform()->SetLocalPosition({local.x, 0.f, 0.f});
  }
}

void FuelMeter::UpdateFuelMarker() {
  if (engine::GameObject* target = TargetFuel.get()) {
    if (const DistanceMeter* meter = distanceMeter.get()) currentDistance = meter->CurrentDistance();
    // Metres from vehicle to canister along z, negative once passed. A canister at z = 1000 with
    // 0.353 metres per unit and 300 m driven is 53 m ahead; on a ruler 400 wide spanning 200 m, x
    // becomes 106.
    const float d = target->transform()->position().z * metersPerUnit - currentDistance;
    if (!IconShown() && fuelTrackingDistance > std::abs(d)) SetIconShown(true);
    const engine::RectTransform* ruler = rulerRect.get();
    const float width = ruler ? ruler->width() : 0.f;
    const float span = InGameDistance();
    const float x = span > 0.f ? width * d / span : 0.f;
    // Runs after the show test so that hiding wins: a canister 2 m behind is within tracking
    // distance, but its x is negative.
    if (IconShown() && (x < 0.f || x > width)) SetIconShown(false);
    if (engine::RectTransform* icon = iconRect.get()) icon->SetAnchoredPosition({x, 0.f});
    // The target is kept until it is more than MissedMeters behind, even if another canister has
    // become nearer meanwhile.
    if (d >= -MissedMeters) return;
    if (FuelController* counters = FuelController::Instance()) counters->AddToMissedFuelTransforms(*target);
    // Must precede the search below, which would otherwise be free to choose this same canister
    // again.
    if (!IsMissed(*target)) missed.emplace_back(target);
  }
  FindNearestFuel();
}

float FuelMeter::InGameDistance() const {
  const DistanceMeter* meter = distanceMeter.get();
  return meter ? meter->DistanceMeterInGameDistance : DistanceMeter::DefaultInGameDistance;
}

bool FuelMeter::IconShown() const {
  const engine::GameObject* icon = fuelIcon.get();
  return icon && icon->activeSelf();
}

void FuelMeter::SetIconShown(bool shown) {
  if (engine::GameObject* icon = fuelIcon.get()) icon->SetActive(shown);
}

}  // namespace crag
