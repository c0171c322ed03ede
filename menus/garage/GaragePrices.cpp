/*
 * Lays remote prices over the garage's upgrade rows and stages, and reads a level's price with a
 * clamped index. Both Apply methods write into the resource data they are given and report what
 * kept its own price. A missing remote list covers nothing, so everything is reported as kept.
 */
#include "menus/garage/GaragePrices.h"

#include <algorithm>

#include "framework/resources/StageResourceData.h"
#include "framework/resources/UpgradeResourceData.h"

namespace crag {

std::vector<std::string> GaragePrices::ApplyUpgradePrices(const std::optional<UpgradeTable>& remote, int vehicleIndex,
                                                          UpgradeResourceData& rows) {
  std::vector<std::string> kept;
  const bool vehicleCovered =
      remote && vehicleIndex >= 0 && static_cast<std::size_t>(vehicleIndex) < remote->size();
  for (std::size_t r = 0; r < rows._upgradeConfigs.size(); ++r) {
    UpgradeResourceVO& row = rows._upgradeConfigs[r];
    const std::vector<std::vector<int>>* vehicle = vehicleCovered ? &(*remote)[static_cast<std::size_t>(vehicleIndex)] : nullptr;
    // A row is taken whole or not at all: with a _maxNumber of 5, four remote prices are refused.
    // The minimum of 1 also refuses an empty list when _maxNumber is 0.
    const bool rowCovered = vehicle && r < vehicle->size() &&
                            (*vehicle)[r].size() >= static_cast<std::size_t>(std::max(row._maxNumber, 1));
    if (rowCovered) {
      row._resourcePrices = (*vehicle)[r];
    } else {
      kept.push_back(row._resourceName);
    }
  }
  return kept;
}

int GaragePrices::ApplyStagePrices(const std::optional<std::vector<int>>& remote, StageResourceData& stages) {
  int kept = 0;
  for (std::size_t i = 0; i < stages._stageConfigs.size(); ++i) {
    // A negative remote price counts as not covered, while 0 is accepted.
    if (remote && i < remote->size() && (*remote)[i] >= 0) {
      stages._stageConfigs[i]._resourcePrice = (*remote)[i];
    } else {
      ++kept;
    }
  }
  return kept;
}

int GaragePrices::PriceAt(const std::vector<int>& prices, int purchased) {
  if (prices.empty()) return 0;
  const auto last = static_cast<int>(prices.size()) - 1;
  // With prices 100, 200 and 300, one bought level gives 200 and three or more give 300.
  return prices[static_cast<std::size_t>(std::clamp(purchased, 0, last))];
}

}  // namespace crag
