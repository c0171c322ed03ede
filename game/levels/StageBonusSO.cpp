#include "game/levels/StageBonusSO.h"

#include <fmt/format.h>

#include "engine/io/NumberFormat.h"
#include "framework/resources/CurrencyLimits.h"

namespace crag {

const StageBonusVO* StageBonusSO::GetBonus(int index) const {
  if (index < 0 || index >= BonusCount()) return nullptr;
  return &sheetData[static_cast<std::size_t>(index)];
}

void from_json(const engine::Json& json, StageBonusSO& asset) {
  asset.sheetData = json.value("sheetData", std::vector<StageBonusVO>{});
  asset.sheetID = json.value("sheetID", std::string());
  asset.pageID = json.value("pageID", std::string());
  // A checkpoint's coins are credited to the run's counters: a number beyond what one award may give pays none.
  RangeCheck check(fmt::format("Configuration asset '{}'", asset.name()));
  for (std::size_t i = 0; i < asset.sheetData.size(); ++i) {
    std::string& coins = asset.sheetData[i].coinAmount;
    double value = 0.0;
    if (engine::TryParseDouble(coins, value) &&
        !check.Accept(fmt::format("sheetData[{}].coinAmount", i), value, kCurrencyAwardRange)) {
      coins.assign(1, '0');  // not `= "0"`: GCC 12 misreads that assignment (-Wrestrict)
    }
  }
  check.Report("those checkpoints pay no coins");
}

}  // namespace crag
