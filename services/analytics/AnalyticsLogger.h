#pragma once
// The one entry point through which the game reports analytics events. Each report operation is one event of the
// catalogue: the session block read from the settings store, the settings-derived ids, the caller's values, then
// "event_fired_time_stamp" (UTC seconds) and "events_sent_offline". The event is sent at once through the
// analytics SDK when the device is reachable and the SDK is ready (AnalyticsSdkInit), and otherwise appended to
// the offline queue file (EventSaveSystem, key "SavedEvents"). Reports never fail towards the caller.
//
// The queue holds at most MaxQueuedEvents (the oldest go first, with one warning). When the app loses focus
// without network, after two runs, the queue is handed to the background job (NorvaneBackgroundService); the
// events handed off leave the queue only once the job has reported them taken, so a failed hand-off loses
// nothing and a taken one is not handed off again.
//
// It is also a start-up step: its Run sends "iconClick" and finishes at once. Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/loading/ISequenceOrder.h"
#include "services/analytics/CustomEventData.h"

namespace crag {

class AnalyticsLogger : public engine::Behaviour, public ISequenceOrder {
 public:
  static constexpr std::string_view SavedEventsKey = "SavedEvents";
  static constexpr std::size_t MaxQueuedEvents = 1000;
  static constexpr std::size_t MaxRecentReports = 256;
  static constexpr int HandOffMinPlayCount = 2;

  // What was reported, for tests and the debug panel (the newest MaxRecentReports, oldest first).
  struct Report {
    std::string name;
    nlohmann::ordered_json parameters;
  };

  // The stored logger, else the one found in the loaded scenes (then stored); null when there is none.
  [[nodiscard]] static AnalyticsLogger* Instance();

  // ---- start-up step ----
  void Run() override;
  [[nodiscard]] bool IsFinished() override { return finished; }

  // ---- the catalogue ----
  void IconClicked();
  // Starts a session in the settings store ("session_id" advances once a run has been played, and
  // "session_play_count" restarts at 0), then reports "sessionLaunch".
  void SessionLaunch(float timeSinceLaunch, int remoteConfigVersion);
  void ApplicationLostFocus(std::string_view lastOpenScreenName);
  void ApplicationGainedFocus(std::string_view lastOpenScreenName);
  void ApplicationLostInGame(int levelId, int uniqueLevelId, const std::vector<std::string>& missedFuelPositions,
                             int coinEarned, int numBackFlip, int numFrontFlip, int numAirTime, float meterInGame,
                             std::string_view failCause, int numFuelCollected, float fuelPercentage,
                             float levelFailPoint, int numBackFlipCoins, int numFrontFlipCoins, int numAirTimeCoins,
                             int levelBonusCoins, int diamondEarned);
  void StageFail(std::string_view endType, int levelId, int uniqueLevelId,
                 const std::vector<std::string>& missedFuelPositions, int coinEarned, int numBackFlip,
                 int numFrontFlip, int numAirTime, float meterInGame, std::string_view failCause,
                 int numFuelCollected, float fuelPercentage, float levelFailPoint, int numBackFlipCoins,
                 int numFrontFlipCoins, int numAirTimeCoins, int levelBonusCoins, int diamondEarned);
  void StageRestart(std::string_view endType, int levelId, int uniqueLevelId,
                    const std::vector<std::string>& missedFuelPositions, int coinEarned, int numBackFlip,
                    int numFrontFlip, int numAirTime, float meterInGame, std::string_view failCause,
                    int numFuelCollected, float fuelPercentage, float levelFailPoint, int numBackFlipCoins,
                    int numFrontFlipCoins, int numAirTimeCoins, int levelBonusCoins, int diamondEarned);
  void StageQuit(std::string_view endType, int levelId, int uniqueLevelId,
                 const std::vector<std::string>& missedFuelPositions, int coinEarned, int numBackFlip,
                 int numFrontFlip, int numAirTime, float meterInGame, std::string_view failCause,
                 int numFuelCollected, float fuelPercentage, float levelFailPoint, int numBackFlipCoins,
                 int numFrontFlipCoins, int numAirTimeCoins, int levelBonusCoins, int diamondEarned);
  void StageStart(int coinAmount, int upgradeOne, int upgradeTwo, int upgradeThree, int upgradeFour);
  void StagePause(float meterInGame, float timeSpent);
  void BoosterUsed(int levelId, int uniqueLevelId, std::string_view boosterType, float meterInGame);
  void TotalBoostersRemained(std::string_view calledOn, std::string_view firstBoosterType,
                             std::string_view secondBoosterType, int firstRemaining, int secondRemaining);
  void BuyBooster(std::string_view boosterType, std::string_view purchaseType, float resourceSpent);
  void BuyUpgrade(std::string_view vehicleAttribute, std::string_view purchaseType, float resourceSpent);
  void BuyStage(std::string_view stageName, int stageId, float coinsBefore, float coinsAfter);
  void BuyVehicle(float coinsBefore, float coinsAfter, int vehicleId, std::string_view vehicleName);
  void InAppPurchase(std::string_view packageName, std::string_view resourceType, float resourceEarned);
  void MainMenuRewardedSeen(std::string_view rewardedAdType);
  void StageEndRewardedSeen(int levelId, int uniqueLevelId, std::string_view resourceType, float resourceEarned);
  void RewardedSeen(double adValue, int levelId, int uniqueLevelId);
  void InterstitialSeen(double adValue, int levelId, int uniqueLevelId);
  void DailyRewardClaimed(std::string_view resourceType, int resourceEarned, int dayCount);
  void DailyRewardNotificationClicked(std::string_view notificationType);
  void LastLoginNotificationClicked(std::string_view notificationDay);
  void NotificationPermissionResult(bool granted);
  void ScreenOpened(std::string_view screenName);
  void Settings(int isInMainMenu, float previousSoundVolume, float newSoundVolume, float previousMusicVolume,
                float newMusicVolume, std::string_view qualityLevel, float timeSpent);

  // ---- the offline queue ----
  void SaveEventOffline(std::string_view eventName, std::vector<std::pair<std::string, EventValue>> parameters);
  // Hands the queue to the background job when it holds at least one event.
  void HandOffSavedEvents();
  // Deletes the queue file ("Data is Cleared").
  void ClearSavedEvents();
  void OnApplicationFocus(bool hasFocus) override;

  [[nodiscard]] const std::deque<Report>& RecentReports() const { return recent; }

  void Awake() override;

 private:
  enum class SessionBlock { Full, PlayCountFirst, IdOnly };

  // A new event: the name and its session block.
  [[nodiscard]] static CustomEventData Begin(std::string_view name, SessionBlock block);
  static void AddRunSummary(CustomEventData& event, int levelId, int uniqueLevelId,
                            const std::vector<std::string>& missedFuelPositions, int coinEarned, int numBackFlip,
                            int numFrontFlip, int numAirTime, float meterInGame, std::string_view failCause,
                            int numFuelCollected, float fuelPercentage, float levelFailPoint, int numBackFlipCoins,
                            int numFrontFlipCoins, int numAirTimeCoins, int levelBonusCoins, int diamondEarned);
  void SendRunEnd(std::string_view eventName, std::string_view endType, int levelId, int uniqueLevelId,
                  const std::vector<std::string>& missedFuelPositions, int coinEarned, int numBackFlip,
                  int numFrontFlip, int numAirTime, float meterInGame, std::string_view failCause,
                  int numFuelCollected, float fuelPercentage, float levelFailPoint, int numBackFlipCoins,
                  int numFrontFlipCoins, int numAirTimeCoins, int levelBonusCoins, int diamondEarned);
  // Adds the tail and sends or queues; true when it was sent.
  bool Send(CustomEventData event);
  void Remember(const CustomEventData& event);
  // The background job took the first `handedOff` events of the queue: they leave it.
  void OnHandOffTaken(const std::vector<CustomEventData>& handedOff);

  static inline engine::Ref<AnalyticsLogger> instance;
  bool finished = false;
  bool warnedQueueFull = false;
  std::deque<Report> recent;
};

}  // namespace crag
