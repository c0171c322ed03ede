/*
 * Records missed canisters and the tank level for whoever reports on the run. Entries are keyed by
 * object, so a canister can be reported repeatedly and withdrawn later. Positions stay in world
 * units and become metres when read.
 */
#include "game/flow/FuelController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/io/NumberFormat.h"
#include "game/flow/CragController.h"

namespace crag {

FuelController* FuelController::Instance() {
  if (FuelController* stored = instance.get()) return stored;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<FuelController>();
  return instance.get();
}

void FuelController::OnEnable() {
  missedFuelPositions.clear();
  if (CragController* hub = CragController::Instance()) {
    gameStartListener = hub->OnGameStart.Subscribe([this] { ResetFuelController(); }, Key());
  }
}

void FuelController::OnDisable() { gameStartListener.reset(); }

void FuelController::AddToMissedFuelTransforms(const engine::GameObject& canister) {
  const std::uint64_t id = canister.Key();
  const bool known = std::ranges::any_of(missedFuelPositions, [id](const auto& entry) { return entry.first == id; });
  if (!known) missedFuelPositions.emplace_back(id, canister.transform()->position().z);
}

void FuelController::RemoveFuelTransform(const engine::GameObject& canister) {
  const std::uint64_t id = canister.Key();
  // Removing a canister that was never reported changes nothing.
  std::erase_if(missedFuelPositions, [id](const auto& entry) { return entry.first == id; });
}

void FuelController::ResetFuelController() {
  missedFuelPositions.clear();
  // The level reads 0 from here until SetFuelPercentage is called again.
  fuelPercentage = 0.f;
}

// The factor applies at reading time: at the default 0.353, z 100 gives 35.3 and the text "35".
// The list itself is left unchanged.
std::vector<std::string> FuelController::GetMissedFuelMeters() const {
  std::vector<std::string> meters;
  meters.reserve(missedFuelPositions.size());
  // "0" rather than the bare "#" pattern: a canister missed near the start is 0 m, not an empty field.
  for (const auto& [id, z] : missedFuelPositions) meters.push_back(engine::FormatNumber(z * metersPerUnit, "0"));
  return meters;
}

}  // namespace crag
