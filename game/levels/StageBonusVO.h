#pragma once
// One distance checkpoint of a stage: its number, the distance in metres where it is reached and the coins it pays.
// The values are texts of decimal integers, as imported from the designers' spreadsheet; readers parse them.

#include <string>

#include "engine/io/Json.h"

namespace crag {

class StageBonusVO {
 public:
  [[nodiscard]] const std::string& Level() const { return level; }
  void SetLevel(std::string value) { level = std::move(value); }
  [[nodiscard]] const std::string& Distance() const { return distance; }
  void SetDistance(std::string value) { distance = std::move(value); }
  [[nodiscard]] const std::string& CoinAmount() const { return coinAmount; }
  void SetCoinAmount(std::string value) { coinAmount = std::move(value); }

  std::string level;
  std::string distance;
  std::string coinAmount;
};

// Numbers may be written as JSON numbers or texts; both are kept as text.
void from_json(const engine::Json& json, StageBonusVO& row);

}  // namespace crag
