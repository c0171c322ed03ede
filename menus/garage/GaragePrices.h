#pragma once
// Remote price lists laid over the garage's definitions. Remote data can be missing (remote values not active)
// or shorter than the asset expects; then the asset's own prices stay, and the caller logs one warning naming
// what was kept. A price is never read out of range.

#include <optional>
#include <string>
#include <vector>

namespace crag {

class StageResourceData;
class UpgradeResourceData;

struct GaragePrices {
  using UpgradeTable = std::vector<std::vector<std::vector<int>>>;  // [vehicle][row][level]

  // Row r of the vehicle takes the remote entry [vehicleIndex][r] when that entry holds a price for each of the
  // row's levels; every other row keeps its list. Returns the names of the rows kept (empty: all remote).
  static std::vector<std::string> ApplyUpgradePrices(const std::optional<UpgradeTable>& remote, int vehicleIndex,
                                                     UpgradeResourceData& rows);
  // Stage i costs remote[i] where the list has it; the rest keep their price. Returns how many stages kept it.
  static int ApplyStagePrices(const std::optional<std::vector<int>>& remote, StageResourceData& stages);
  // The price of the next level after `purchased` bought ones: past the list's end its last price, 0 when empty.
  [[nodiscard]] static int PriceAt(const std::vector<int>& prices, int purchased);
};

}  // namespace crag
