/*
 * Turns the recorded sessions into a JSON document and writes it to disk. Control runs inward:
 * SaveFile asks ToJson for the document, which converts session by session, and each session
 * converts its own parts. Fields are inserted in the order the structs declare them, so a new
 * field has to be added both there and here to reach the file.
 */
#include "devtools/speedtest/TestSpeedConfigSO.h"

#include "engine/io/Files.h"

namespace crag::devtools {
namespace {

engine::OrderedJson PartJson(const testPartData& part) {
  engine::OrderedJson json = engine::OrderedJson::object();
  json["Name"] = part.Name;
  json["levelID"] = part.levelID;
  json["Distance"] = part.Distance;
  json["Duration"] = part.Duration;
  json["AverageSpeed"] = part.AverageSpeed;
  return json;
}

engine::OrderedJson SessionJson(const testSpeedVO& s) {
  engine::OrderedJson json = engine::OrderedJson::object();
  json["sessionStartTime"] = s.sessionStartTime;
  json["stageName"] = s.stageName;
  json["totalDistance"] = s.totalDistance;
  json["totalDuration"] = s.totalDuration;
  json["averageSpeed"] = s.averageSpeed;
  json["failedPartID"] = s.failedPartID;
  json["failedPartDistance"] = s.failedPartDistance;
  json["vehicleIndex"] = s.vehicleIndex;
  json["upgradeLevels"] = s.upgradeLevels;
  json["failType"] = s.failType;
  json["collectedCoin"] = s.collectedCoin;
  json["totalCoin"] = s.totalCoin;
  json["collectedGem"] = s.collectedGem;
  json["totalGems"] = s.totalGems;
  json["levelBonusCoins"] = s.levelBonusCoins;
  json["frontFlipCount"] = s.frontFlipCount;
  json["frontFlipCoins"] = s.frontFlipCoins;
  json["backFlipCount"] = s.backFlipCount;
  json["backFlipCoins"] = s.backFlipCoins;
  json["airTimeCount"] = s.airTimeCount;
  json["airTimeCoins"] = s.airTimeCoins;
  // The array is created before the loop, so a session without finished parts still carries an
  // empty "PartDatas" list.
  engine::OrderedJson parts = engine::OrderedJson::array();
  for (const testPartData& part : s.PartDatas) parts.push_back(PartJson(part));
  json["PartDatas"] = std::move(parts);
  return json;
}

}  // namespace

engine::OrderedJson TestSpeedConfigSO::ToJson() const {
  engine::OrderedJson sessions = engine::OrderedJson::array();
  for (const testSpeedVO& session : sessionDatas) sessions.push_back(SessionJson(session));
  engine::OrderedJson json = engine::OrderedJson::object();
  json["sessionDatas"] = std::move(sessions);
  return json;
}

bool TestSpeedConfigSO::SaveFile(const std::filesystem::path& path) const {
  // The full list is written on each save. The new file therefore holds exactly the sessions in
  // memory, and nothing is merged from the file it replaces.
  return engine::WriteFileAtomic(path, ToJson().dump(2) + "\n");
}

}  // namespace crag::devtools
