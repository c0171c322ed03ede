#pragma once
// The air-time and flip bonus tables (assets/config/<name>.json), imported by designers from a spreadsheet:
//   { "sheetID": "...", "airTimePageID": "...", "airTimeData": [ { "BonusName": "x1", "Coin": 10, "AirTime": "1,5" } ],
//     "frontFlipPageID": "...", "frontFlipData": [ { "BonusName": "x1", "Coin": 25, "FlipCount": 1 } ], ... }
// Row k-1 of a table is the k-th tier or flip of one jump; air-time rows rise in seconds.

#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "framework/utility/DirtyScriptableObject.h"
#include "game/vehicle/AirBonusVO.h"
#include "game/vehicle/FlipBonusVO.h"

namespace crag {

class BonusDataSO : public DirtyScriptableObject {
 public:
  std::string sheetID;
  std::string frontFlipPageID;
  std::string backFlipPageID;
  std::string airTimePageID;
  std::vector<FlipBonusVO> frontFlipData;
  std::vector<FlipBonusVO> backFlipData;
  std::vector<AirBonusVO> airTimeData;

  // The row for the k-th flip of a jump (k from 1); past the table's end the last row, so a jump with more flips
  // than rows keeps paying the top row. Null for an empty table.
  [[nodiscard]] static const FlipBonusVO* FlipRow(const std::vector<FlipBonusVO>& table, int k);
};

void from_json(const engine::Json& json, BonusDataSO& asset);

}  // namespace crag
