#pragma once
// The game-flow hub: says where a run stands by raising events, and keeps the play and fail counters. It has no
// state machine of its own beyond one guard: a run that has failed is not failed again until it is restarted
// or ended (the vehicle's empty tank and its driver can both report the end of one run). The screens call its
// operations; everything else listens.
//
// Counting: "Play_Count" and "session_play_count" grow when a run is left (restart or back to the garage), never
// at start or fail; "Fail_Count" grows once per failed run.
//
// It claims the singleton when it wakes and then survives scene loads; a later hub stores nothing and stays
// inert (it sends no second session launch, which would restart the analytics session).

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/flow/FailCause.h"

namespace crag {

class CragController : public engine::Behaviour {
 public:
  static constexpr std::string_view SessionPlayCountKey = "session_play_count";
  static constexpr std::string_view DefaultBoosterID = "Jump";
  static constexpr std::string_view NoBoosterID = "None";

  // The claimed hub, else the live one found in the loaded scenes (then kept); null when there is none.
  [[nodiscard]] static CragController* Instance();

  engine::Event<> OnGameInitialized;
  engine::Event<> OnGameStart;
  engine::Event<> OnGameRestart;
  engine::Event<FailCause> OnGameFail;
  engine::Event<> OnGameEnd;
  engine::Event<> OnGamePause;
  engine::Event<> OnGameResume;
  engine::Event<> OnNextLevel;
  engine::Event<> onTutorialEnd;
  engine::Event<> onTutorialStart;

  void StartGame();
  void RestartGame();
  void EndGame();
  // Ignored (one info line) while the run's earlier fail has not been restarted or ended.
  void FailGame(FailCause cause);
  void NextLevel();
  void PauseGame();
  void ResumeGame();

  // The analytics stage start with the vehicle's four upgrade levels; missing entries count as level 0.
  void SendStartGameEvents(int amount, const std::vector<int>& upgradeLevels);
  void LogLostInGame();

  // The cause of the last fail (DriverDown before any).
  [[nodiscard]] FailCause GetFailCause() const { return lastFailCause; }
  [[nodiscard]] const std::string& SelectedBoosterID() const { return selectedBoosterID; }
  // The booster screen writes the choice here (and stores it itself).
  void SetSelectedBoosterID(std::string id) { selectedBoosterID = std::move(id); }
  [[nodiscard]] const std::string& OptionalBoosterID() const { return optionalBoosterID; }
  [[nodiscard]] bool IsRunActive() const { return isRunActive; }
  [[nodiscard]] bool TutorialBool() const { return tutorialBool; }
  // True from a counted fail until the run is restarted, ended or started again.
  [[nodiscard]] bool IsRunFailed() const { return runFailed; }

  // The launch time as reported: seconds x 100, rounded half to even, / 100.
  [[nodiscard]] static float RoundedLaunchTime(float seconds);

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  void OnTutorialStarted() { tutorialBool = true; }
  void OnTutorialEnded() { tutorialBool = false; }
  void ReadBoosters();
  void SendSessionLaunch();
  void CountPlay();
  void BeginRunReport();
  void EndRunReport();
  // The counters as facts of the run report.
  static void PublishCounters();

  static inline engine::Ref<CragController> instance;

  FailCause lastFailCause = FailCause::DriverDown;
  std::string selectedBoosterID{DefaultBoosterID};
  std::string optionalBoosterID{NoBoosterID};
  bool isRunActive = false;
  bool tutorialBool = false;
  bool runFailed = false;
  float runStartTime = 0.f;  // game time of the run's start, for the report's run length
  bool runTimed = false;     // started, neither failed nor ended yet
  engine::Subscription tutorialStartListener;
  engine::Subscription tutorialEndListener;
};

}  // namespace crag
