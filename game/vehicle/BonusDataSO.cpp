/*
 * Loads the bonus tables from JSON and finds the row for a given flip. Keys missing from the JSON
 * leave the asset's present values alone, and coin amounts are checked only after the tables are
 * read.
 */
#include "game/vehicle/BonusDataSO.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/resources/CurrencyLimits.h"

namespace crag {

const FlipBonusVO* BonusDataSO::FlipRow(const std::vector<FlipBonusVO>& table, int k) {
  if (table.empty() || k < 1) return nullptr;
  // Flips count from 1 and rows from 0, and a k past the end is held at the last row: with 3 rows,
  // k = 2 gives index 1 and k = 5 gives index 2.
  return &table[static_cast<std::size_t>(std::min(k, static_cast<int>(table.size()))) - 1];
}

void from_json(const engine::Json& json, BonusDataSO& asset) {
  asset.sheetID = json.value("sheetID", asset.sheetID);
  asset.frontFlipPageID = json.value("frontFlipPageID", asset.frontFlipPageID);
  asset.backFlipPageID = json.value("backFlipPageID", asset.backFlipPageID);
  asset.airTimePageID = json.value("airTimePageID", asset.airTimePageID);
  if (auto it = json.find("frontFlipData"); it != json.end()) it->get_to(asset.frontFlipData);
  if (auto it = json.find("backFlipData"); it != json.end()) it->get_to(asset.backFlipData);
  if (auto it = json.find("airTimeData"); it != json.end()) it->get_to(asset.airTimeData);
  // Tier coins are credited to the run's counters: a number beyond what one award may give pays none.
  RangeCheck check(fmt::format("Configuration asset '{}'", asset.name()));
  const auto checkCoins = [&check](std::string_view table, auto& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Only the coins are zeroed; the row stays, so the tiers after it keep their places.
      if (!check.Accept(fmt::format("{}[{}].Coin", table, i), rows[i].Coin(), kCurrencyAwardRange)) rows[i]._coin = 0;
    }
  };
  checkCoins("frontFlipData", asset.frontFlipData);
  checkCoins("backFlipData", asset.backFlipData);
  checkCoins("airTimeData", asset.airTimeData);
  check.Report("those tiers pay no coins");
}

}  // namespace crag
