/*
 * Builds analytics events and either sends them or holds them in memory. The event methods pack
 * their arguments into an ordered JSON object and pass it to LogReport, which adds the stored
 * session counters, a time stamp and an offline flag, then chooses between the SDK and the offline
 * queue. The counters are read from the settings store at the moment of the call, so a new value
 * has to be stored before the event is reported.
 */
#include "services/stubs/AnalyticsLogger.h"

#include <chrono>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/stubs/AnalyticsSdkInit.h"

namespace crag {
namespace {

constexpr std::string_view sessionIdKey = "session_id";
constexpr std::string_view sessionPlayCountKey = "session_play_count";

// The separator goes only between parts: a, b and c with ';' give a;b;c, one part stays as it is,
// and an empty list gives empty text.
std::string Joined(const std::vector<std::string>& parts, char separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

// Flattens the JSON object into the typed list the SDK takes, in the order of its keys.
std::vector<engine::AnalyticsParameter> ToParameters(const nlohmann::ordered_json& parameters) {
  std::vector<engine::AnalyticsParameter> list;
  for (const auto& [name, value] : parameters.items()) {
    // Integers are tested first because is_number is true for them too; the other way round, 3
    // would be sent as a double.
    if (value.is_number_integer()) {
      list.emplace_back(name, value.get<std::int64_t>());
    } else if (value.is_number()) {
      list.emplace_back(name, value.get<double>());
    } else if (value.is_string()) {
      list.emplace_back(name, value.get<std::string>());
    } else {
      // Booleans, null, arrays and nested objects go out as their JSON text, so a boolean true is
      // sent as a string.
      list.emplace_back(name, value.dump());
    }
  }
  return list;
}

bool CanSend() {
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return false;
  // The instance can be null, and then a report counts as offline even on a connected device.
  const AnalyticsSdkInit* analytics = AnalyticsSdkInit::Instance();
  return analytics && analytics->IsSdkReady();
}

}  // namespace

// The scene search runs only while no logger is stored and a world exists. When it finds none, the
// next call searches again.
AnalyticsLogger* AnalyticsLogger::Instance() {
  if (AnalyticsLogger* stored = instance.get()) return stored;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<AnalyticsLogger>();
  return instance.get();
}

void AnalyticsLogger::LogReport(std::string_view name, nlohmann::ordered_json parameters) {
  nlohmann::ordered_json full;
  full[std::string(sessionIdKey)] = SaveLoadController::GetInt(sessionIdKey, 0);
  full[std::string(sessionPlayCountKey)] = SaveLoadController::GetInt(sessionPlayCountKey, 0);
  full[std::string(CustomSaveParameters::PlayCount)] = SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0);
  // Copied after the counters, so an event's own value replaces a common one of the same name, as
  // session_id does in SessionLaunch. The time stamp and the offline flag are set later and
  // therefore win over anything the event passes.
  for (auto& [key, value] : parameters.items()) full[key] = value;
  // Whole seconds since the clock's epoch, taken when the event fires, so a queued report keeps
  // its own moment.
  full["event_fired_time_stamp"] =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();

  // Asked once, so the flag in the report and the branch taken agree even if the connection
  // changes in between.
  const bool online = CanSend();
  full["events_sent_offline"] = online ? "false" : "true";
  Report report{std::string(name), std::move(full)};
  if (online) {
    engine::AnalyticsSdk::Current().LogEvent(report.name, ToParameters(report.parameters));
    // Moved only after LogEvent has read the report; the other order would send an emptied one.
    sent.push_back(std::move(report));
    return;
  }
  // Makes room before adding: at 1000 reports the oldest is erased, leaving 999, and the push
  // brings the size back to 1000. Only the first overflow is logged.
  if (offlineQueue.size() >= MaxQueuedReports) {
    offlineQueue.erase(offlineQueue.begin());
    if (!warnedQueueFull) engine::Log::Warning("Analytics offline queue is full; the oldest reports are dropped");
    warnedQueueFull = true;
  }
  offlineQueue.push_back(std::move(report));
}

void AnalyticsLogger::SessionLaunch(float timeSinceLaunch, int remoteConfigVersion) {
  const int playCount = SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0);
  int sessionId = SaveLoadController::GetInt(sessionIdKey, 0);
  // With a play count of 0 the session id stays: a stored 4 remains 4, while after 12 runs it
  // becomes 5 and is written back.
  if (playCount != 0) {
    ++sessionId;
    SaveLoadController::SetInt(sessionIdKey, sessionId);
  }
  // Both counters are stored before the report, because LogReport reads them back from the
  // settings.
  SaveLoadController::SetInt(sessionPlayCountKey, 0);
  LogReport("sessionLaunch", {{"session_id", sessionId},
                              {"Play_Count", playCount},
                              {"session_play_count", 0},
                              {"time_since_launch", timeSinceLaunch},
                              {"remote_config_version", remoteConfigVersion}});
}

void AnalyticsLogger::ApplicationGainedFocus(std::string_view lastOpenScreenName) {
  LogReport("applicationGainedFocus", {{"last_open_screen_name", lastOpenScreenName}});
}

void AnalyticsLogger::ApplicationLostFocus(std::string_view lastOpenScreenName) {
  LogReport("applicationLostFocus", {{"last_open_screen_name", lastOpenScreenName}});
}

// Many neighbouring parameters are ints, so two swapped arguments still compile. diamondEarned
// comes last here although it is reported next to coin_earned.
void AnalyticsLogger::ApplicationLostInGame(int levelId, int uniqueLevelId,
                                            const std::vector<std::string>& missedFuelPositions, int coinEarned,
                                            int numBackFlip, int numFrontFlip, int numAirTime, float meterInGame,
                                            std::string_view failCause, int numFuelCollected, float fuelPercentage,
                                            float levelFailPoint, int numBackFlipCoins, int numFrontFlipCoins,
                                            int numAirTimeCoins, int levelBonusCoins, int diamondEarned) {
  // The fuel positions are joined into one text first; left as an array, they would reach the SDK
  // as JSON with brackets and quotes.
  LogReport("applicationLostInGame", {{"level_id", levelId},
                                      {"unique_level_id", uniqueLevelId},
                                      {"missed_fuel_positions", Joined(missedFuelPositions, ';')},
                                      {"coin_earned", coinEarned},
                                      {"diamond_earned", diamondEarned},
                                      {"num_back_flip", numBackFlip},
                                      {"num_front_flip", numFrontFlip},
                                      {"num_air_time", numAirTime},
                                      {"meter_in_game", meterInGame},
                                      {"fail_cause", failCause},
                                      {"num_fuel_collected", numFuelCollected},
                                      {"fuel_percentage", fuelPercentage},
                                      {"level_fail_point", levelFailPoint},
                                      {"num_back_flip_coins", numBackFlipCoins},
                                      {"num_front_flip_coins", numFrontFlipCoins},
                                      {"num_air_time_coins", numAirTimeCoins},
                                      {"level_bonus_coins", levelBonusCoins}});
}

// Stage and vehicle are not arguments but the indices held in the settings, 0 when none is stored,
// so the player's choice has to be stored before this call.
void AnalyticsLogger::StageStart(int amount, int upgradeOne, int upgradeTwo, int upgradeThree, int upgradeFour) {
  LogReport("stageStart", {{"coin_amount", amount},
                           {"stage_id", SaveLoadController::GetInt(CustomSaveParameters::StageIndex, 0)},
                           {"vehicle_id", SaveLoadController::GetInt(CustomSaveParameters::VehicleIndex, 0)},
                           {"upgrade_type_one", upgradeOne},
                           {"upgrade_type_two", upgradeTwo},
                           {"upgrade_type_three", upgradeThree},
                           {"upgrade_type_four", upgradeFour}});
}

// The stage comes from the settings, while both level ids come from the caller.
void AnalyticsLogger::BoosterUsed(int levelId, int uniqueLevelId, std::string_view boosterType, float meterInGame) {
  LogReport("boosterUsed", {{"stage_id", SaveLoadController::GetInt(CustomSaveParameters::StageIndex, 0)},
                            {"level_id", levelId},
                            {"unique_level_id", uniqueLevelId},
                            {"booster_type", boosterType},
                            {"meter_in_game", meterInGame}});
}

// The event's name ends in Remaining, unlike the method's. Types and amounts pair by position:
// boosterTypeOne belongs to remainingOne, boosterTypeTwo to remainingTwo.
void AnalyticsLogger::TotalBoostersRemained(std::string_view calledOn, std::string_view boosterTypeOne,
                                            std::string_view boosterTypeTwo, int remainingOne, int remainingTwo) {
  LogReport("totalBoostersRemaining", {{"stage_id", SaveLoadController::GetInt(CustomSaveParameters::StageIndex, 0)},
                                       {"called_on", calledOn},
                                       {"booster_type_one", boosterTypeOne},
                                       {"remaining_booster_amount_one", remainingOne},
                                       {"booster_type_two", boosterTypeTwo},
                                       {"remaining_booster_amount_two", remainingTwo}});
}

}  // namespace crag
