#pragma once
// One row of a flip bonus table: the k-th flip of a jump pays this row.

#include <algorithm>
#include <string>

#include "engine/io/Json.h"

namespace crag {

class FlipBonusVO {
 public:
  [[nodiscard]] const std::string& BonusName() const { return _bonusName; }
  [[nodiscard]] int Coin() const { return _coin; }
  [[nodiscard]] int FlipCount() const { return _flipCount; }  // designer bookkeeping; the game does not read it

  std::string _bonusName;
  int _coin = 0;
  int _flipCount = 0;
};

inline void from_json(const engine::Json& json, FlipBonusVO& row) {
  row._bonusName = json.value("BonusName", row._bonusName);
  // Read wide and held inside the int range; the table's asset refuses what no tier may pay.
  row._coin = static_cast<int>(std::clamp(json.value("Coin", static_cast<double>(row._coin)), -1e9, 1e9));
  row._flipCount = json.value("FlipCount", row._flipCount);
}

}  // namespace crag
