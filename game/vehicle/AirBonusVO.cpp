#include "game/vehicle/AirBonusVO.h"

#include <algorithm>
#include <limits>

#include "engine/io/NumberFormat.h"
#include "engine/log/Log.h"

namespace crag {

void AirBonusVO::SetAirTime(std::string text) {
  _airTimeString = std::move(text);
  std::string dotted = _airTimeString;
  std::ranges::replace(dotted, ',', '.');
  float seconds = 0.f;
  if (engine::TryParseFloat(dotted, seconds)) {
    airTime = seconds;
  } else {
    airTime = std::numeric_limits<float>::infinity();
    engine::Log::Warning("Air-time bonus '{}' has no number of seconds ('{}'); it can never be reached", _bonusName,
                         _airTimeString);
  }
}

void from_json(const engine::Json& json, AirBonusVO& row) {
  row._bonusName = json.value("BonusName", row._bonusName);
  row._coin = json.value("Coin", row._coin);
  if (auto it = json.find("AirTime"); it != json.end()) {
    // A plain number in the file is the same as its text.
    row.SetAirTime(it->is_string() ? it->get<std::string>() : it->dump());
  }
}

}  // namespace crag
