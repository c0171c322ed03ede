/*
 * Fills the demo data from JSON, the outer reader building its lists through the two element
 * readers. A missing key gives an empty text, 0 or an empty list, but a key holding null or
 * another wrong type throws.
 */
#include "framework/time/EventRewardData.h"

namespace crag {

void from_json(const nlohmann::json& json, EventData& data) {
  data.id = json.value("id", std::string());
  data.startDateTime = json.value("startDateTime", std::string());
  data.endDateTime = json.value("endDateTime", std::string());
}

void from_json(const nlohmann::json& json, RewardData& data) {
  data.id = json.value("id", std::string());
  data.countdownTime = json.value("countdownTime", 0.f);
}

void from_json(const nlohmann::json& json, EventRewardData& data) {
  data.dailyEvents = json.value("dailyEvents", std::vector<EventData>{});
  data.dailyRewards = json.value("dailyRewards", std::vector<RewardData>{});
  data.inGameRewards = json.value("inGameRewards", std::vector<RewardData>{});
}

}  // namespace crag
