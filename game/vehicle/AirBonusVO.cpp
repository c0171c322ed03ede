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
  // Read wide and held inside the int range; the table's asset refuses what no tier may pay.
  row._coin = static_cast<int>(std::clamp(json.value("Coin", static_cast<double>(row._coin)), -1e9, 1e9));
  if (auto it = json.find("AirTime"); it != json.end()) {
    // A plain number in the file is the same as its text.
    row.SetAirTime(it->is_string() ? it->get<std::string>() : it->dump());
  }
}

}  // namespace crag
