#pragma once
// Stand-in for the services' analytics logger, until the analytics Parts of the services subsystem replace it.
// Every report carries the session counters and a time stamp; it is sent when the device is online and the
// analytics service is ready, and otherwise kept in the logger's offline queue (in memory here; the real logger
// keeps a file). Reports never fail towards the caller.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace crag {

class AnalyticsLogger : public engine::Behaviour {
 public:
  struct Report {
    std::string name;
    nlohmann::ordered_json parameters;
  };
  static constexpr std::size_t MaxQueuedReports = 1000;

  // The stored logger, else the one found in the loaded scenes (then stored); null when there is none.
  [[nodiscard]] static AnalyticsLogger* Instance();

  // Starts a session in the settings store ("session_id" advances once a run has been played, and
  // "session_play_count" restarts at 0), then reports "sessionLaunch".
  void SessionLaunch(float timeSinceLaunch, int remoteConfigVersion);
  void ApplicationGainedFocus(std::string_view lastOpenScreenName);
  void ApplicationLostFocus(std::string_view lastOpenScreenName);
  void ApplicationLostInGame(int levelId, int uniqueLevelId, const std::vector<std::string>& missedFuelPositions,
                             int coinEarned, int numBackFlip, int numFrontFlip, int numAirTime, float meterInGame,
                             std::string_view failCause, int numFuelCollected, float fuelPercentage,
                             float levelFailPoint, int numBackFlipCoins, int numFrontFlipCoins, int numAirTimeCoins,
                             int levelBonusCoins, int diamondEarned);
  void StageStart(int amount, int upgradeOne, int upgradeTwo, int upgradeThree, int upgradeFour);
  void BoosterUsed(int levelId, int uniqueLevelId, std::string_view boosterType, float meterInGame);
  void TotalBoostersRemained(std::string_view calledOn, std::string_view boosterTypeOne,
                             std::string_view boosterTypeTwo, int remainingOne, int remainingTwo);

  // What was sent, and what waits for the network (oldest first; at most MaxQueuedReports, oldest dropped).
  [[nodiscard]] const std::vector<Report>& SentReports() const { return sent; }
  [[nodiscard]] const std::vector<Report>& OfflineQueue() const { return offlineQueue; }

 private:
  void LogReport(std::string_view name, nlohmann::ordered_json parameters);

  static inline engine::Ref<AnalyticsLogger> instance;
  std::vector<Report> sent;
  std::vector<Report> offlineQueue;
  bool warnedQueueFull = false;
};

}  // namespace crag
