#pragma once
// The fuel side of a run's bookkeeping: the tank level as a fraction (written by the fuel tank) and the fuel
// canisters the vehicle passed without collecting, by object, with the z where each was first seen missed.
// Both are cleared when a run starts.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class GameObject;
}

namespace crag {

class FuelController : public engine::Behaviour {
 public:
  static constexpr float DefaultMetersPerUnit = 0.353f;

  // The stored controller, else the live one found in the loaded scenes (then kept); null when there is none.
  [[nodiscard]] static FuelController* Instance();

  // Keeps the first report of each canister.
  void AddToMissedFuelTransforms(const engine::GameObject& canister);
  void RemoveFuelTransform(const engine::GameObject& canister);
  void ResetFuelController();
  // Metres of each missed canister, in the order they were missed, as whole numbers ("35", "0", "-12").
  [[nodiscard]] std::vector<std::string> GetMissedFuelMeters() const;

  [[nodiscard]] float FuelPercentage() const { return fuelPercentage; }
  void SetFuelPercentage(float value) { fuelPercentage = value; }
  [[nodiscard]] std::size_t MissedFuelCount() const { return missedFuelPositions.size(); }

  float metersPerUnit = DefaultMetersPerUnit;  // metres per world unit along z

  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline engine::Ref<FuelController> instance;

  float fuelPercentage = 0.f;
  // Canister instance id -> world z; a vector keeps the order in which they were missed.
  std::vector<std::pair<std::uint64_t, float>> missedFuelPositions;
  engine::Subscription gameStartListener;
};

}  // namespace crag
