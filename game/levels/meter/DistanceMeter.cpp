/*
 * Measures how far the vehicle has come in a run, scrolls the ruler and pays the stage's distance
 * checkpoints. Game events start and stop measuring, and while it is on, each Update derives the
 * distance from the vehicle's z and compares it with the next goal. Reaching a goal stores the
 * progress and credits the coins at once, then triggers an animation whose clip events call back
 * for the coin count-up and the return to idle. isCheckpointReached spans that whole sequence and
 * holds back further checkpoints until the idle event.
 */
#include "game/levels/meter/DistanceMeter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/flow/BonusController.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "game/flow/MetresText.h"
#include "game/flow/PlayerStats.h"
#include "game/levels/CheckpointAnimation.h"
#include "game/levels/LevelManager.h"
#include "game/levels/StageBonusSO.h"
#include "game/vehicle/VehicleLoader.h"

namespace crag {
namespace {

// A malformed table entry counts as 0 with a warning, so it does not stop the run.
float ParseNumber(const std::string& text) {
  float value = 0.f;
  if (!engine::TryParseFloat(text, value)) {
    engine::Log::Warning("Checkpoint value '{}' is not a number; 0 is used", text);
    return 0.f;
  }
  return value;
}

// A text that does not parse as an integer is read as a float and truncated: "25.7" gives 25.
int ParseWhole(const std::string& text) {
  std::int32_t value = 0;
  if (engine::TryParseInt(text, value)) return value;
  return static_cast<int>(ParseNumber(text));
}

void SetTextOf(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* label = text.get()) label->SetText(std::move(value));
}

void PlaySfx(const engine::Ref<SoundPlayerSO>& sound) {
  AudioController* audio = AudioController::Instance();
  if (audio && sound) audio->PlaySfx(sound.get());
}

}  // namespace

engine::Transform* DistanceMeter::VehicleTransform() const { return vehicleTransform.get(); }

// Null without a table and also for row -1, which LoadAchievement sets when the stage has no
// checkpoints.
const StageBonusVO* DistanceMeter::CurrentAchievement() const {
  const StageBonusSO* table = stageBonus.get();
  return table ? table->GetBonus(currentAchievementRow) : nullptr;
}

void DistanceMeter::Awake() {
  if (engine::RectTransform* one = DistanceMeterImageOne.get()) rulerImageWidth = one->width();
  if (engine::GameObject* icon = checkpointIcon.get()) checkpointIconRect = engine::RectTransform::Of(icon);
  meterRect = engine::RectTransform::Of(gameObject());
  if (CragController* hub = CragController::Instance()) {
    // Held apart from `listeners`, which OnDisable clears, so the end of the tutorial is still
    // heard after this component has been disabled.
    tutorialEndListener = hub->onTutorialEnd.Subscribe([this] { StartMeasuring(); }, Key());
  }
}

void DistanceMeter::OnEnable() {
  LevelManager* levels = LevelManager::Instance();
  if (!levels) {
    engine::Log::Error("Level Manager is null");
    return;
  }
  CragController* hub = CragController::Instance();
  if (!hub) {
    engine::Log::Error("Crag Controller is null");
    return;
  }
  // Restart and end reset the checkpoint display through StopMeasuring, while a fail only freezes
  // the distance.
  listeners += hub->OnGameRestart.Subscribe([this] { StopMeasuring(); }, Key());
  // The run's distance is where it failed: a wreck rolling on after the fail does not change the result shown.
  listeners += hub->OnGameFail.Subscribe([this](FailCause) { isMeasuring = false; }, Key());
  listeners += hub->OnGameEnd.Subscribe([this] { StopMeasuring(); }, Key());
  listeners += levels->levelLoaded.Subscribe([this] { StartMeasuring(); }, Key());
  listeners += levels->OnNextLevelLoaded.Subscribe([this](Level*, Level*) { SaveLevelStartPoint(); }, Key());
  if (VehicleLoader* loader = VehicleLoader::Instance()) {
    listeners += loader->OnVehicleLoad.Subscribe(
        [this, loader](carController* loaded) {
          // A vehicle loaded after the stage was built replaces the one measuring started with.
          if (loaded && isMeasuring && loader->Player()) BindVehicle(loader->Player()->transform());
        },
        Key());
  }
  // The animator clips decide when the bonus count-up starts and when the checkpoint sequence
  // ends.
  if (engine::Animator* clips = animator.get()) {
    listeners += clips->AddEventHandler("PlayLevelBonusAnimation", [this](const auto&) { PlayLevelBonusAnimation(); });
    listeners += clips->AddEventHandler("PlayIdleAnimation", [this](const auto&) { PlayIdleAnimation(); });
  }
}

void DistanceMeter::OnDisable() {
  listeners.Clear();
  // Disabling can cut the count-up short before it stops its own sound.
  if (SoundPlayerSO* sound = levelBonusCoinSound.get()) sound->Stop();
}

void DistanceMeter::Update() {
  if (isMeasuring) Measure();
}

void DistanceMeter::Measure() {
  const engine::Transform* vehicle = vehicleTransform.get();
  if (!vehicle) return;  // replaced or gone: the last distance stands until measuring starts again
  const float z = vehicle->position().z;
  currentDistance = z < 0.f ? 0.f : (z - startZ) * metersPerUnit;
  SetTextOf(currentDistanceText, MetresText::Of(static_cast<int>(currentDistance)));
  // A goal passed while the previous one is still being celebrated is not lost: the test succeeds
  // on a later frame, once the flag is cleared. Each pass pays at most one checkpoint.
  if (CurrentAchievement() && currentDistance >= nextCheckpointDistance && !isCheckpointReached) {
    OnAchievementReached();
  }
  if (PlayerStats* stats = PlayerStats::Instance()) stats->SetDistanceTravelled(static_cast<int>(currentDistance));
  // Ruler and icon come after the checkpoint test, so the icon is already placed for the new goal.
  UpdateRuler();
  if (CurrentAchievement()) UpdateCheckpointIcon();
}

// Places three images side by side as an endless strip, where one image covers inGameDistance
// metres and the pattern repeats after three. An image that has moved out by a full width goes to
// the back of the row. With width 100 and 1.5 spans covered, the raw positions -150, -50, 50
// become 150, -50, 50.
void DistanceMeter::RulerPositions(float distance, float inGameDistance, float width, float (&x)[3]) {
  const float scroll = std::fmod(distance / inGameDistance, 3.f);
  x[0] = -scroll * width;
  x[1] = -(scroll - 1.f) * width;
  x[2] = -(scroll - 2.f) * width;
  // The order matters, since each image is placed behind one that is already corrected. At 2.5
  // spans the raw -250, -150, -50 become 50, 150, -50, the second relying on the new first.
  if (x[0] <= -width) x[0] = x[2] + width;
  if (x[1] <= -width) x[1] = x[0] + width;
  if (x[2] <= -width) x[2] = x[1] + width;
}

void DistanceMeter::UpdateRuler() {
  float x[3];
  RulerPositions(currentDistance, DistanceMeterInGameDistance, rulerImageWidth, x);
  engine::RectTransform* images[3] = {DistanceMeterImageOne.get(), DistanceMeterImageTwo.get(),
                                      DistanceMeterImageThree.get()};
  for (int i = 0; i < 3; ++i) {
    if (images[i]) images[i]->SetAnchoredPosition({x[i], 0.f});
  }
}

void DistanceMeter::SetIconShown(bool shown) {
  if (engine::GameObject* icon = checkpointIcon.get()) icon->SetActive(shown);
}

void DistanceMeter::UpdateCheckpointIcon() {
  engine::GameObject* icon = checkpointIcon.get();
  if (!icon) return;
  // Metres left to the goal. The icon appears once they are less than one ruler span and goes when
  // they exceed it again; at exactly one span it stays as it is.
  const float rem = nextCheckpointDistance - currentDistance;
  if (!icon->activeSelf() && rem < DistanceMeterInGameDistance && !isCheckpointReached) {
    icon->SetActive(true);
    if (CheckpointAnimation* flag = checkpointAnimation.get()) flag->PlayCheckpointAnimation();
  } else if (icon->activeSelf() && rem > DistanceMeterInGameDistance) {
    icon->SetActive(false);
    if (CheckpointAnimation* flag = checkpointAnimation.get()) flag->ResetCheckpointAnimation();
  }
  const engine::RectTransform* meter = meterRect.get();
  // The icon moves in step with the ruler: on a meter 600 wide, a quarter of a span left puts it
  // at x = 150, and it reaches 0 at the goal.
  if (engine::RectTransform* rect = checkpointIconRect.get(); rect && meter) {
    rect->SetAnchoredPosition({meter->width() * rem / DistanceMeterInGameDistance, IconY});
  }
}

// Derives the next goal from the saved stage and the saved number of checkpoints reached there.
// Called when measuring starts and again after each checkpoint, once the new count is stored.
void DistanceMeter::LoadAchievement() {
  const int stage = SaveLoadController::GetInt(StageIndexKey, 0);
  // The saved stage index may lie outside the list, or its slot may be empty; both count as a
  // stage without a table.
  const bool known = stage >= 0 && stage < static_cast<int>(stageBonusSoList.size()) &&
                     stageBonusSoList[static_cast<std::size_t>(stage)];
  stageBonus = known ? stageBonusSoList[static_cast<std::size_t>(stage)] : engine::Ref<StageBonusSO>();
  achievementKey = std::string(AchievementKeyPrefix) + std::to_string(stage);
  // The number of checkpoints reached doubles as the index of the next row. It is kept per stage
  // and carries over between runs.
  achievementIndex = std::max(0, SaveLoadController::GetInt(achievementKey, 0));
  bonusCount = stageBonus ? stageBonus->BonusCount() : 0;
  currentAchievementRow = -1;
  if (bonusCount == 0) {
    engine::Log::Warning("Stage {} has no checkpoint table; the run has no checkpoints", stage);
  } else if (achievementIndex < bonusCount) {
    currentAchievementRow = achievementIndex;
    nextCheckpointDistance = ParseNumber(CurrentAchievement()->distance);
  } else {
    // Past the table the last row stays current and the goal moves on by a fixed spacing. With 10
    // rows, index 10 lies one spacing beyond the last distance and index 11 two.
    currentAchievementRow = bonusCount - 1;
    nextCheckpointDistance = ParseNumber(CurrentAchievement()->distance) +
                             static_cast<float>(achievementIndex - bonusCount + 1) * GoalSpacingPastTable;
  }
  if (!CurrentAchievement()) {
    if (engine::GameObject* group = checkpointGroup.get()) group->SetActive(false);
  }
}

// The amount is worked out before the index advances, because LoadAchievement then replaces the
// row and the goal. Progress and coins are stored here and do not wait for the animation, so a run
// that ends halfway through it already has them.
void DistanceMeter::OnAchievementReached() {
  const StageBonusVO* row = CurrentAchievement();
  currentLevel = achievementIndex + 1;
  nextLevelNumber = achievementIndex + 2;
  if (row && achievementIndex < bonusCount) {
    levelBonusAmount = row->coinAmount;
  } else if (row) {
    // The first checkpoint past the table pays the last row's coins plus one step, the second plus
    // two steps. With 10 rows, index 11 gives (11 - 10) steps + the row's coins + 1 step.
    levelBonusAmount =
        std::to_string((achievementIndex - bonusCount) * BonusStepPastTable + ParseWhole(row->coinAmount) +
                       BonusStepPastTable);
  }
  if (!row) {
    if (engine::GameObject* group = checkpointGroup.get()) group->SetActive(false);
  } else {
    achievementIndex += 1;
    SaveLoadController::SetInt(achievementKey, achievementIndex);
    CreditLevelBonus(ParseWhole(levelBonusAmount));
    LoadAchievement();
    SetTextOf(checkpointText, engine::FormatNumber(nextCheckpointDistance, "G") + " m");
  }
  // Kept as text because the announcement shows it and then takes its value as the goal.
  nextCheckpointText = engine::FormatNumber(nextCheckpointDistance, "#");
  SetIconShown(false);
  // Stays set until PlayIdleAnimation or StopMeasuring clears it; until then Measure pays no
  // further checkpoint and the icon stays hidden.
  isCheckpointReached = true;
  PlaySfx(levelGoalSound);
  SetTextOf(levelCompleteAnimationText, "Level " + std::to_string(currentLevel) + " Complete");
  if (engine::Animator* clips = animator.get()) clips->SetTrigger("LevelComplete");
}

// Adds the coins to the stored resource and, separately, to the run's counters; either part is
// skipped when its controller is absent.
void DistanceMeter::CreditLevelBonus(int coins) {
  if (NorvaneResourceManager* resources = NorvaneResourceManager::Instance()) {
    resources->SaveResource(ResourceType::Coin, coins);
  }
  if (BonusController* bonus = BonusController::Instance()) {
    bonus->IncrementCoin(coins);
    bonus->IncrementLevelBonusCoins(coins);
  }
}

void DistanceMeter::PlayLevelBonusAnimation() {
  // A repeated clip event restarts the count-up, so two routines do not write to the same label.
  StopRoutine(levelBonusRoutine);
  levelBonusRoutine = StartRoutine(LevelBonusRoutine());
}

engine::Routine DistanceMeter::LevelBonusRoutine() {
  if (!CurrentAchievement()) co_return;
  // Uses the amount fixed when the checkpoint was reached, since the current row already belongs
  // to the next goal.
  co_await LevelBonusCountUpRoutine(ParseWhole(levelBonusAmount), CountUpSeconds);
  SetTextOf(levelBonusAnimationText, "Level Bonus +0");
  AnnounceNextAchievement();
}

void DistanceMeter::AnnounceNextAchievement() {
  if (engine::Text* label = levelBonusAnimationText.get()) label->gameObject()->SetActive(false);
  // The goal from here on is the whole number of metres the player is told.
  nextCheckpointDistance = ParseNumber(nextCheckpointText);
  SetTextOf(nextAchievementAnimationText,
            "Level " + std::to_string(nextLevelNumber) + " : Reach " + nextCheckpointText + " m");
  if (engine::Animator* clips = animator.get()) clips->SetTrigger("NextAchievement");
}

// Counts the label up from 0 to `target` in proportion to elapsed time, rounding down: a target of
// 25 shows 6 after a quarter of the duration. A duration of 0 skips the loop and its divisions,
// going straight to the final text.
engine::Routine DistanceMeter::LevelBonusCountUpRoutine(int target, float duration) {
  PlaySfx(levelBonusCoinSound);
  float elapsed = 0.f;
  const float half = duration * 0.5f;
  bool growing = true;
  while (elapsed < duration) {
    const float shown = std::floor(engine::Mathf::Clamp01(elapsed / duration) * static_cast<float>(target));
    SetTextOf(levelBonusAnimationText, "Level Bonus +" + std::to_string(static_cast<int>(shown)));
    if (engine::Text* label = levelBonusAnimationText.get()) {
      engine::Transform* scaled = label->transform();
      float scale = 1.f;
      if (growing) {
        scale = engine::Mathf::Lerp(1.f, 1.2f, engine::Mathf::Clamp01(elapsed / half));
        if (engine::Vector3(scale, scale, scale).magnitude() > 1.19f) {
          scale = 1.2f;
          growing = false;
        }
      } else {
        scale = engine::Mathf::Lerp(1.2f, 1.f, engine::Mathf::Clamp01(elapsed / half));
      }
      scaled->SetLocalScale({scale, scale, scale});
    }
    elapsed += GameTime::DeltaTime();
    co_await engine::WaitForEndOfFrame{};
  }
  // The last pass of the loop ran before the full duration, so the exact amount is written here.
  SetTextOf(levelBonusAnimationText, "Level Bonus +" + std::to_string(target));
  if (SoundPlayerSO* sound = levelBonusCoinSound.get()) sound->Stop();
  co_await engine::WaitForSeconds{BonusHoldSeconds};
}

// Ends the checkpoint sequence and lets Measure test the next goal.
void DistanceMeter::PlayIdleAnimation() {
  if (engine::Animator* clips = animator.get()) clips->SetTrigger("Idle");
  isCheckpointReached = false;
}

// The vehicle's present position becomes the zero point, so a vehicle swapped in during a run
// starts again from 0 m. With null, Measure returns early and the distance stays at 0.
void DistanceMeter::BindVehicle(engine::Transform* vehicle) {
  vehicleTransform = vehicle;
  startZ = vehicle ? vehicle->position().z : 0.f;
  currentDistance = 0.f;
}

// Runs when a level has loaded and when the tutorial ends. The goal is loaded before the label
// that shows it, and the vehicle's start is taken before measuring is switched on.
void DistanceMeter::StartMeasuring() {
  LoadAchievement();
  SetTextOf(checkpointText, engine::FormatNumber(nextCheckpointDistance, "G") + " m");
  const VehicleLoader* loader = VehicleLoader::Instance();
  engine::GameObject* vehicle = loader ? loader->Player() : nullptr;
  if (!vehicle) engine::Log::Warning("The distance meter found no vehicle to measure");
  BindVehicle(vehicle ? vehicle->transform() : nullptr);
  if (PlayerStats* stats = PlayerStats::Instance()) stats->SetDistanceTravelled(0);
  // Lays the ruler out for distance 0, with the images at 0, one width and two widths, so it is
  // right before the first Update.
  float x[3];
  RulerPositions(0.f, DistanceMeterInGameDistance, rulerImageWidth, x);
  engine::RectTransform* images[3] = {DistanceMeterImageOne.get(), DistanceMeterImageTwo.get(),
                                      DistanceMeterImageThree.get()};
  for (int i = 0; i < 3; ++i) {
    if (images[i]) images[i]->SetAnchoredPosition({x[i], 0.f});
  }
  isMeasuring = true;
}

// Undoes what a run may have left behind. The group is shown again because LoadAchievement hides
// it on a stage without checkpoints, and the flag is cleared because a run can end before the idle
// event arrives, which would block the next run's checkpoints.
void DistanceMeter::StopMeasuring() {
  isMeasuring = false;
  if (engine::GameObject* icon = checkpointIcon.get(); icon && icon->activeSelf()) icon->SetActive(false);
  if (engine::GameObject* group = checkpointGroup.get()) group->SetActive(true);
  if (CheckpointAnimation* flag = checkpointAnimation.get()) flag->ResetCheckpointAnimation();
  isCheckpointReached = false;
}

// Stores the metres covered when the next level has loaded, not a world position.
void DistanceMeter::SaveLevelStartPoint() { SaveLoadController::SetFloat(LevelStartPointKey, currentDistance); }

}  // namespace crag
