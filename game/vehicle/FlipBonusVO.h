#pragma once
// One row of a flip bonus table: the k-th flip of a jump pays this row.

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
  row._coin = json.value("Coin", row._coin);
  row._flipCount = json.value("FlipCount", row._flipCount);
}

}  // namespace crag
