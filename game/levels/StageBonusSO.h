#pragma once
// The distance checkpoints of one stage, in checkpoint order (assets/config/stage_bonus_<stage>.json):
//   { "sheetID": "...", "pageID": "...",
//     "sheetData": [ {"level": "1", "distance": "100", "coinAmount": "25"}, ... ] }
// The distance meter reads it during a run; the garage's stage cards show it.

#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "framework/utility/DirtyScriptableObject.h"
#include "game/levels/StageBonusVO.h"

namespace crag {

class StageBonusSO : public DirtyScriptableObject {
 public:
  // The row at `index`; null outside the table (the distance meter reads that as "past the last checkpoint").
  [[nodiscard]] const StageBonusVO* GetBonus(int index) const;
  [[nodiscard]] int BonusCount() const { return static_cast<int>(sheetData.size()); }
  // For the edit-time importer.
  void SetSheetData(const std::vector<StageBonusVO>& rows) { sheetData = rows; }

  std::vector<StageBonusVO> sheetData;
  std::string sheetID;
  std::string pageID;
};

void from_json(const engine::Json& json, StageBonusSO& asset);

}  // namespace crag
