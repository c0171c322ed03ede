#pragma once
// Demo data of the time-manager demo: dated events and countdown rewards (JSON field names as written).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace crag {

struct EventData {
  std::string id;
  std::string startDateTime;
  std::string endDateTime;
};

struct RewardData {
  std::string id;
  float countdownTime = 0.f;  // seconds
};

struct EventRewardData {
  std::vector<EventData> dailyEvents;
  std::vector<RewardData> dailyRewards;
  std::vector<RewardData> inGameRewards;
};

void from_json(const nlohmann::json& json, EventData& data);
void from_json(const nlohmann::json& json, RewardData& data);
void from_json(const nlohmann::json& json, EventRewardData& data);

}  // namespace crag
