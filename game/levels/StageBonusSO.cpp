#include "game/levels/StageBonusSO.h"

namespace crag {

const StageBonusVO* StageBonusSO::GetBonus(int index) const {
  if (index < 0 || index >= BonusCount()) return nullptr;
  return &sheetData[static_cast<std::size_t>(index)];
}

void from_json(const engine::Json& json, StageBonusSO& asset) {
  asset.sheetData = json.value("sheetData", std::vector<StageBonusVO>{});
  asset.sheetID = json.value("sheetID", std::string());
  asset.pageID = json.value("pageID", std::string());
}

}  // namespace crag
