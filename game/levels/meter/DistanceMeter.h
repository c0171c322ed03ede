#pragma once
// The run's distance on the HUD: metres driven (the vehicle's advance along z x 0.353), a scrolling ruler of
// three images spanning 400 m, and the stage checkpoints. Each stage has a table of checkpoint distances and
// coin rewards; the index of the checkpoint reached last is stored per stage ("stage_achievement_index_" +
// stage), so goals carry over from run to run, and past the table they continue every 2000 m.
//
// Reaching a checkpoint credits its coins at once (stored currency and run counters) together with the stored
// index, so a run that fails or is left during the announcement never loses a bonus it has already been told it
// won. The "LevelComplete" clip then counts the bonus up on the label and announces the next goal.
//
// The measured vehicle is the loader's current one: the meter binds to it when a stage is built and again when a
// new vehicle is loaded while measuring, so it never measures a vehicle that is about to be replaced.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace crag {

class CheckpointAnimation;
class SoundPlayerSO;
class StageBonusSO;
class StageBonusVO;

class DistanceMeter : public engine::Behaviour {
 public:
  static constexpr float DefaultMetersPerUnit = 0.353f;
  static constexpr float DefaultInGameDistance = 400.f;       // metres spanned by one ruler image
  static constexpr float GoalSpacingPastTable = 2000.f;      // metres between goals after the last row
  static constexpr int BonusStepPastTable = 2000;            // coins added per goal after the last row
  static constexpr float IconY = -30.f;
  static constexpr float CountUpSeconds = 1.f;
  static constexpr float BonusHoldSeconds = 2.f;
  static constexpr std::string_view AchievementKeyPrefix = "stage_achievement_index_";
  static constexpr std::string_view LevelStartPointKey = "level_start_point";
  static constexpr std::string_view StageIndexKey = "stage_index";

  [[nodiscard]] engine::Transform* VehicleTransform() const;
  [[nodiscard]] float CurrentDistance() const { return currentDistance; }
  [[nodiscard]] bool IsMeasuring() const { return isMeasuring; }
  [[nodiscard]] float GetDistanceMultiplier() const { return metersPerUnit; }

  // ---- designer data ----
  float metersPerUnit = DefaultMetersPerUnit;
  engine::Ref<engine::GameObject> checkpointGroup;
  engine::Ref<engine::Text> currentDistanceText;
  engine::Ref<engine::Text> checkpointText;
  std::vector<engine::Ref<StageBonusSO>> stageBonusSoList;  // by stage index
  engine::Ref<CheckpointAnimation> checkpointAnimation;
  engine::Ref<engine::Text> levelCompleteAnimationText;
  engine::Ref<engine::Text> levelBonusAnimationText;
  engine::Ref<engine::Text> nextAchievementAnimationText;
  engine::Ref<engine::GameObject> checkpointIcon;
  engine::Ref<engine::RectTransform> DistanceMeterImageOne;
  engine::Ref<engine::RectTransform> DistanceMeterImageTwo;
  engine::Ref<engine::RectTransform> DistanceMeterImageThree;
  float DistanceMeterInGameDistance = DefaultInGameDistance;
  engine::Ref<engine::Animator> animator;
  engine::Ref<SoundPlayerSO> levelGoalSound;
  engine::Ref<SoundPlayerSO> levelBonusCoinSound;

  // ---- checkpoint state (read by tests and the HUD) ----
  // The row of the next checkpoint (past the table: its last row); null when the stage has no table.
  [[nodiscard]] const StageBonusVO* CurrentAchievement() const;
  [[nodiscard]] int AchievementIndex() const { return achievementIndex; }
  [[nodiscard]] float NextCheckpointDistance() const { return nextCheckpointDistance; }
  [[nodiscard]] const std::string& LevelBonusAmount() const { return levelBonusAmount; }
  [[nodiscard]] bool IsCheckpointReached() const { return isCheckpointReached; }

  // Clip events of "LevelComplete".
  void PlayLevelBonusAnimation();
  void PlayIdleAnimation();

  void StartMeasuring();
  void StopMeasuring();

  // The ruler images' x for `distance` metres with image width `width`: three images side by side, wrapping.
  static void RulerPositions(float distance, float inGameDistance, float width, float (&x)[3]);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Measure();
  void LoadAchievement();
  void OnAchievementReached();
  void CreditLevelBonus(int coins);
  void AnnounceNextAchievement();
  void SaveLevelStartPoint();
  void BindVehicle(engine::Transform* vehicle);
  void UpdateRuler();
  void UpdateCheckpointIcon();
  void SetIconShown(bool shown);
  engine::Routine LevelBonusRoutine();
  engine::Routine LevelBonusCountUpRoutine(int target, float duration);

  engine::Ref<engine::Transform> vehicleTransform;
  float currentDistance = 0.f;
  bool isMeasuring = false;
  engine::Ref<StageBonusSO> stageBonus;
  int currentAchievementRow = -1;  // row of stageBonus, -1 for none
  int achievementIndex = 0;
  int bonusCount = 0;
  std::string achievementKey;
  float nextCheckpointDistance = 0.f;
  std::string levelBonusAmount;
  std::string nextCheckpointText;
  int currentLevel = 0;
  int nextLevelNumber = 0;
  float rulerImageWidth = 0.f;
  engine::Ref<engine::RectTransform> checkpointIconRect;
  engine::Ref<engine::RectTransform> meterRect;
  bool isCheckpointReached = false;
  float startZ = 0.f;

  engine::Subscription tutorialEndListener;  // from wake, for the meter's life
  engine::SubscriptionSet listeners;          // while enabled
  engine::RoutineHandle levelBonusRoutine;
};

}  // namespace crag
