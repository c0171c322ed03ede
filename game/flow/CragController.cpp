/*
 * Turns calls into run events and keeps the flags, counters and report facts that go with them.
 * Starting or restarting opens a timed run, and failing or ending closes it, whichever comes
 * first. The order inside each operation matters, because listeners run in the middle of it and
 * read the hub's state as it stands then. Counters live in the save store and are copied to the
 * run report after each change. Analytics calls are skipped when no logger exists.
 */
#include "game/flow/CragController.h"

#include <cmath>

#include "engine/app/RunReport.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/remoteconfig/RemoteConfigParameters.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/ScreenManager.h"
#include "framework/utility/TimeTracker.h"
#include "game/flow/GameTime.h"
#include "game/flow/RunSummary.h"
#include "services/analytics/AnalyticsLogger.h"

namespace crag {
namespace {

void Increment(std::string_view key) { SaveLoadController::SetInt(key, SaveLoadController::GetInt(key, 0) + 1); }

std::string LatestScreenName() {
  const ScreenManager* screens = ScreenManager::Instance();
  return screens ? std::string(screens->LatestScreenName()) : std::string();
}

}  // namespace

CragController* CragController::Instance() {
  if (CragController* stored = instance.get()) return stored;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<CragController>();
  return instance.get();
}

float CragController::RoundedLaunchTime(float seconds) {
  // Exact halves go to the even hundredth: 0.125 s becomes 12.5, then 12, and is sent as 0.12,
  // while 0.375 s becomes 37.5, then 38, and is sent as 0.38.
  const float hundredths = seconds * 100.f;
  return static_cast<float>(std::nearbyint(hundredths)) / 100.f;  // the default rounding mode sends halves to even
}

void CragController::Awake() {
  // Instance() may have found this very hub by search before it woke, so finding itself stored
  // still counts as claiming.
  const bool claimed = instance.get() == nullptr || instance.get() == this;
  if (claimed) {
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
  }
  tutorialStartListener = onTutorialStart.Subscribe([this] { OnTutorialStarted(); }, Key());
  tutorialEndListener = onTutorialEnd.Subscribe([this] { OnTutorialEnded(); }, Key());
  ReadBoosters();
  if (claimed) {
    SendSessionLaunch();
  } else {
    engine::Log::Warning("A second game-flow hub woke on '{}'; the first one stays in charge",
                         gameObject()->name());
  }
  PublishCounters();
}

void CragController::Start() { OnGameInitialized.Invoke(); }

void CragController::ReadBoosters() {
  selectedBoosterID = SaveLoadController::GetString(CustomSaveParameters::SelectedBoosterId, DefaultBoosterID);
  optionalBoosterID = std::string(NoBoosterID);
  if (RemoteConfigController::GetInt(RemoteConfigParameters::NumberOfAvailableBoosters) > 1) {
    // The offer is a booster other than the selected one: Nitro gets Jump, and Jump or any other
    // id gets Nitro.
    optionalBoosterID = selectedBoosterID == "Nitro" ? "Jump" : "Nitro";
  }
}

void CragController::SendSessionLaunch() {
  // Without the launch tracker (a game scene opened on its own) the world's own clock is the time since launch.
  const TimeTracker* tracker = TimeTracker::Instance();
  const float sinceLaunch = tracker ? tracker->GetTimeDifferenceSinceLaunch() : GameTime::Time();
  const int version = RemoteConfigController::GetInt(RemoteConfigParameters::Version);
  if (AnalyticsLogger* logger = AnalyticsLogger::Instance()) logger->SessionLaunch(RoundedLaunchTime(sinceLaunch), version);
}

void CragController::StartGame() {
  runFailed = false;
  BeginRunReport();
  OnGameStart.Invoke();  // the quality controller switches the run's light on from here
  // Set after the event, so listeners of a first start still read IsRunActive() as false.
  isRunActive = true;
}

void CragController::RestartGame() {
  runFailed = false;
  OnGameRestart.Invoke();
  CountPlay();
  BeginRunReport();
  OnGameStart.Invoke();
}

void CragController::EndGame() {
  runFailed = false;
  isRunActive = false;
  EndRunReport();
  OnGameEnd.Invoke();
  // Counted after the event, so listeners of the end still read the play counters without this
  // run.
  CountPlay();
}

void CragController::FailGame(FailCause cause) {
  if (runFailed) {
    engine::Log::Info("The run has already failed ({}); the later fail ({}) is ignored", FailCauseName(lastFailCause),
                      FailCauseName(cause));
    return;
  }
  // Flag, counter and cause are all in place before the event, so a listener can read them, and
  // one that fails the run again is stopped by the guard above. The run stays active: only EndGame
  // clears isRunActive.
  runFailed = true;
  Increment(CustomSaveParameters::FailCount);
  lastFailCause = cause;
  engine::RunReport::Set("fail_cause", std::string(FailCauseName(cause)));
  EndRunReport();
  PublishCounters();
  OnGameFail.Invoke(cause);
}

// The report's run is over once it fails (the wreck only waits for the fail screen) or is left.
void CragController::BeginRunReport() {
  // Scaled game time, so the seconds spent paused at scale 0 do not lengthen the run.
  runStartTime = GameTime::Time();
  runTimed = true;
  engine::RunReport::Set("run_active", true);
}

void CragController::EndRunReport() {
  engine::RunReport::Set("run_active", false);
  // Ending a failed run comes here a second time, and the length taken at the fail must stand.
  // Started at 10 s and failed at 42.5 s, it is 32.5 even if the garage is reached at 50 s.
  if (!runTimed) return;
  runTimed = false;
  const double seconds = static_cast<double>(GameTime::Time() - runStartTime);
  engine::RunReport::Set("run_seconds", std::round(seconds * 100.0) / 100.0);
}

void CragController::NextLevel() { OnNextLevel.Invoke(); }

void CragController::PauseGame() {
  OnGamePause.Invoke();
  // Pause listeners run before the clock stops, and resume listeners run while the scale is still
  // 0.
  GameTime::SetTimeScale(0.f);
}

void CragController::ResumeGame() {
  OnGameResume.Invoke();
  GameTime::SetTimeScale(1.f);
}

void CragController::CountPlay() {
  Increment(CustomSaveParameters::PlayCount);
  Increment(SessionPlayCountKey);
  PublishCounters();
}

void CragController::PublishCounters() {
  engine::RunReport::Set(std::string(CustomSaveParameters::PlayCount),
                         SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0));
  engine::RunReport::Set(std::string(SessionPlayCountKey), SaveLoadController::GetInt(SessionPlayCountKey, 0));
  engine::RunReport::Set(std::string(CustomSaveParameters::FailCount),
                         SaveLoadController::GetInt(CustomSaveParameters::FailCount, 0));
}

void CragController::SendStartGameEvents(int amount, const std::vector<int>& upgradeLevels) {
  constexpr std::size_t upgradeRows = 4;
  if (upgradeLevels.size() < upgradeRows) {
    engine::Log::Error("Stage start report got {} upgrade levels instead of {}; the missing ones are sent as 0",
                       upgradeLevels.size(), upgradeRows);
  }
  // Levels {3, 1} are sent as 3, 1, 0, 0; entries past the fourth are not sent.
  const auto level = [&upgradeLevels](std::size_t i) { return i < upgradeLevels.size() ? upgradeLevels[i] : 0; };
  if (AnalyticsLogger* logger = AnalyticsLogger::Instance()) {
    logger->StageStart(amount, level(0), level(1), level(2), level(3));
  }
}

void CragController::OnApplicationFocus(bool hasFocus) {
  const std::string screenName = LatestScreenName();
  AnalyticsLogger* logger = AnalyticsLogger::Instance();
  if (hasFocus) {
    if (logger) logger->ApplicationGainedFocus(screenName);
    return;
  }
  if (logger) logger->ApplicationLostFocus(screenName);
  // Sent in addition to the plain focus event, and also for a failed run that has not been left
  // yet.
  if (isRunActive) LogLostInGame();
}

void CragController::LogLostInGame() {
  AnalyticsLogger* logger = AnalyticsLogger::Instance();
  if (!logger) return;
  const RunSummary r = RunSummary::Current(lastFailCause);
  logger->ApplicationLostInGame(r.levelId, r.uniqueLevelId, r.missedFuelPositions, r.coinEarned, r.numBackFlip,
                                r.numFrontFlip, r.numAirTime, r.meterInGame, r.failCause, r.numFuelCollected,
                                r.fuelPercentage, r.levelFailPoint, r.numBackFlipCoins, r.numFrontFlipCoins,
                                r.numAirTimeCoins, r.levelBonusCoins, r.diamondEarned);
}

}  // namespace crag
