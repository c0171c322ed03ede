#pragma once
// One air-time tier of the bonus table: its label, its coins and the seconds in the air it takes. Designers write
// the seconds as text with either a comma or a point as the decimal separator ("1,5" and "1.5" both serve).

#include <limits>
#include <string>

#include "engine/io/Json.h"

namespace crag {

class AirBonusVO {
 public:
  [[nodiscard]] const std::string& BonusName() const { return _bonusName; }
  void SetBonusName(std::string value) { _bonusName = std::move(value); }
  [[nodiscard]] int Coin() const { return _coin; }
  void SetCoin(int value) { _coin = value; }
  [[nodiscard]] const std::string& AirTime() const { return _airTimeString; }
  // Stores the text and the seconds it gives. Text that is no number leaves the tier out of reach (one warning),
  // since a tier of 0 s would pay on every step in the air.
  void SetAirTime(std::string text);

  std::string _bonusName;
  int _coin = 0;
  std::string _airTimeString;
  float airTime = std::numeric_limits<float>::infinity();
};

void from_json(const engine::Json& json, AirBonusVO& row);

}  // namespace crag
