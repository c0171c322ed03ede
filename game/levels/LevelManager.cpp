/*
 * Builds and moves the chain of segments a run is driven on. Awake hooks the manager to the
 * game-flow events and checks the remote stage data; game start then goes through StartStage,
 * which clears the old chain and spawns the current and the next segment. A next-level event goes
 * to AdvanceLevel, which shifts the pair by one and passes the old segment to RetireLevel.
 * GetLevelIndex turns a sequence position into a template index, and SpawnLevel turns that into a
 * copy listed in `activeLevels`. ClearLevels destroys the segments of both lists and ends the
 * chain.
 */
#include "game/levels/LevelManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/remoteconfig/RemoteConfigParameters.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragController.h"
#include "game/flow/ThemeController.h"
#include "game/levels/StageSequenceLimits.h"

namespace crag {
namespace {

// Alive and not about to be freed at the end of this frame.
bool Alive(const engine::Ref<Level>& level) {
  // Destroying is deferred, so a destroyed segment can still be reached through its Ref until the
  // frame ends; a null test alone would let it be used or destroyed twice.
  const Level* l = level.get();
  return l && !l->gameObject()->IsDestroyPending();
}

}  // namespace

LevelManager* LevelManager::Instance() {
  if (LevelManager* stored = instance.get()) return stored;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<LevelManager>();
  return instance.get();
}

void LevelManager::Awake() {
  activeLevels.clear();
  inactiveLevels.clear();
  if (CragController* hub = CragController::Instance()) {
    listeners += hub->OnGameStart.Subscribe([this] { HandleGameStartLevels(); }, Key());
    listeners += hub->OnGameEnd.Subscribe([this] { ClearLevels(); }, Key());
    listeners += hub->OnGameInitialized.Subscribe([] {}, Key());
    listeners += hub->OnNextLevel.Subscribe([this] { AdvanceLevel(); }, Key());
  } else {
    engine::Log::Warning("Level manager found no game-flow hub; no level will be built");
  }
  if (ThemeController* themes = ThemeController::Instance()) {
    listeners += themes->OnStageSelected.Subscribe([this](int stage) { HandleStageSelected(stage); }, Key());
  }
  // Has to come before the block below, which passes on `floorMultiplier`: this call may overwrite
  // it with the remote value.
  ReadRemoteStageData();
  // A stage selected before the subscription above raised no event here, so its multiplier is
  // handed over once directly.
  if (ThemeController* themes = ThemeController::Instance()) {
    const int stage = UsableStage(themes->SelectedStageIndex());
    if (stage >= 0) {
      if (const LevelListSO* list = _levelLists[static_cast<std::size_t>(stage)].get()) {
        themes->SetSelectedStageFloorMultiplier(list->floorMultiplier);
      }
    }
  }
}

void LevelManager::ReadRemoteStageData() {
  std::vector<int> templateCounts;
  for (const auto& list : _levelLists) templateCounts.push_back(list ? list->LevelCount() : 0);

  std::vector<std::string> problems;
  StageSequenceLimits::Table table = StageSequenceLimits::Enforce(
      RemoteConfigController::GetJson<std::vector<std::vector<int>>>(RemoteConfigParameters::StageLevelJson),
      RemoteConfigController::GetIntArray(RemoteConfigParameters::StageLoopStartIndexes), templateCounts, problems);
  // GetLevelIndex reads both tables with the same stage index, so they are replaced together.
  stageLevelSequences = std::move(table.stageLevelSequences);
  stageLoopStartIndexes = std::move(table.stageLoopStartIndexes);

  // A list without a usable remote multiplier keeps the one of its asset.
  const std::optional<std::vector<float>> multipliers =
      RemoteConfigController::GetFloatArray(RemoteConfigParameters::StageFloorMultipliers);
  const std::size_t given = multipliers ? multipliers->size() : 0;
  // With 2 multipliers for 3 lists this is noted, stages 0 and 1 take theirs if in range, and
  // stage 2 keeps its own. Surplus values are left out by the loop without a note.
  if (given < _levelLists.size()) {
    problems.push_back(fmt::format("{} floor multipliers for {} level lists", given, _levelLists.size()));
  }
  RangeCheck check("Remote stage data breaks its limits");
  for (std::string& problem : problems) check.Note(std::move(problem));
  for (std::size_t i = 0; i < _levelLists.size() && i < given; ++i) {
    const float value = (*multipliers)[i];
    if (!check.Accept(fmt::format("floor multiplier of stage {}", i), value, LevelListSO::FloorMultiplierRange)) {
      continue;
    }
    if (LevelListSO* list = _levelLists[i].get()) list->floorMultiplier = value;
  }
  check.Report("those parts are repaired, and a stage without a usable floor multiplier keeps its asset's");
}

std::string LevelManager::GetCurrentTheme() const {
  const LevelListSO* list = currentLevelList.get();
  return list ? list->theme : std::string();
}

int LevelManager::SelectedStage() const {
  const ThemeController* themes = ThemeController::Instance();
  return themes ? themes->SelectedStageIndex() : 0;
}

int LevelManager::UsableStage(int stage) const {
  // Callers use the result as an index into `_levelLists`, so they must rule out -1 first.
  if (_levelLists.empty()) return -1;
  if (stage >= 0 && stage < static_cast<int>(_levelLists.size())) return stage;
  engine::Log::Warning("Stage {} has no level list; playing stage 0", stage);
  return 0;
}

int LevelManager::GetLevelIndex(int position) const {
  int stage = SelectedStage();
  if (stage < 0 || stage >= static_cast<int>(stageLevelSequences.size())) stage = 0;
  if (stageLevelSequences.empty()) return 0;
  const auto s = static_cast<std::size_t>(stage);
  return StageSequenceLimits::IndexAt(stageLevelSequences[s], stageLoopStartIndexes[s], position);
}

// Hands over the multiplier alone; the level list itself is swapped only in StartStage, so a
// running chain keeps drawing from its own.
void LevelManager::HandleStageSelected(int stage) {
  const int usable = UsableStage(stage);
  ThemeController* themes = ThemeController::Instance();
  if (usable < 0 || !themes) return;
  if (const LevelListSO* list = _levelLists[static_cast<std::size_t>(usable)].get()) {
    themes->SetSelectedStageFloorMultiplier(list->floorMultiplier);
  }
}

void LevelManager::SelectLevelList(int stage) {
  const int usable = UsableStage(stage);
  currentLevelList = usable >= 0 ? _levelLists[static_cast<std::size_t>(usable)] : nullptr;
  if (ThemeController* themes = ThemeController::Instance()) themes->SetSelectedTheme(GetCurrentTheme());
}

Level* LevelManager::Spawn(const Level& source) {
  engine::GameObject* copy = engine::Instantiate(*source.gameObject());
  Level* level = copy->GetComponent<Level>();
  // Listed at once, so ClearLevels can destroy the copy and game start can activate it.
  activeLevels.emplace_back(level);
  return level;
}

// A null result leaves the chain without that segment, so callers must test for it. With 5
// templates, index 7 becomes 2 and -1 becomes 4.
Level* LevelManager::SpawnLevel(int templateIndex) {
  const LevelListSO* list = currentLevelList.get();
  const int count = list ? list->LevelCount() : 0;
  if (count <= 0) {
    engine::Log::Error("Level list '{}' has no templates; no segment spawned", list ? list->name() : std::string("none"));
    return nullptr;
  }
  // Entries past the end wrap round the list (negative ones, which the remote data check rules out, too).
  if (templateIndex >= count || templateIndex < 0) templateIndex = ((templateIndex % count) + count) % count;
  const Level* source = list->GetLevel(templateIndex);
  if (!source) {
    engine::Log::Error("Level list '{}' has no template {}", list->name(), templateIndex);
    return nullptr;
  }
  return Spawn(*source);
}

Level* LevelManager::SpawnTutorialLevel() {
  const TutorialConfigSO* config = tutorialConfig.get();
  const Level* source = config ? config->tutorialLevel.get() : nullptr;
  return source ? Spawn(*source) : nullptr;
}

void LevelManager::StartStage(int stage) {
  ClearLevels();
  currentLevelIndex = 0;
  const TutorialConfigSO* config = tutorialConfig.get();
  // When the finished flag was never stored, a play count other than 0 stands in for it, so a
  // player with earlier runs is not sent to the tutorial.
  const bool tutorialDone = SaveLoadController::GetBool(
      CustomSaveParameters::TutorialFinished, SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0) != 0);
  // Without a tutorial segment to play, every start is a normal one.
  const bool normal = tutorialDone || !config || !config->EnableTutorialLevel() || !config->tutorialLevel;
  const int first = normal ? GetLevelIndex(0) : -1;
  SaveLoadController::SetInt(CustomSaveParameters::ActiveLevel, currentLevelIndex);
  SelectLevelList(stage);
  currentLevel = normal ? SpawnLevel(first) : SpawnTutorialLevel();
  if (Level* opening = currentLevel.get()) {
    if (engine::GameObject* leadIn = opening->leadInGround.get()) leadIn->SetActive(true);
  }
  Level* current = currentLevel.get();
  // Without an opening segment the stage stays unbuilt: `levelLoaded` is not raised, and
  // AdvanceLevel refuses to move on.
  if (!current) return;
  if (const engine::Transform* start = current->GetStartPosition()) stageStartZ = start->position().z;
  SaveLoadController::SetInt(CustomSaveParameters::ActiveLevelUniqueId, current->uniqueID);
  // The tutorial segment takes no place in the sequence, so position 0 follows it, while position
  // 1 follows a normal opening.
  nextLevel = SpawnLevel(GetLevelIndex(normal ? 1 : 0));
  if (Level* next = nextLevel.get()) {
    next->PositionLevel(*current);
    next->gameObject()->SetActive(false);
  }
  current->gameObject()->SetActive(false);
  levelLoaded.Invoke();
  // The first AdvanceLevel raises this to 0, the position of the segment then entered, and spawns
  // position 1. After a normal start it goes from 0 to 1 and spawns position 2.
  if (!normal) currentLevelIndex = -1;
}

void LevelManager::HandleGameStartLevels() {
  StartStage(SelectedStage());
  for (const auto& level : activeLevels) {
    if (Level* l = level.get()) l->gameObject()->SetActive(true);
  }
}

void LevelManager::AdvanceLevel() {
  // Also covers a failed spawn: without a next segment the chain stops here and keeps its current
  // one.
  if (!Alive(currentLevel) || !Alive(nextLevel)) {
    engine::Log::Warning("Next level requested with no level chain built; ignored");
    return;
  }
  currentLevelIndex += 1;
  SaveLoadController::SetInt(CustomSaveParameters::ActiveLevel, currentLevelIndex);
  Level* previous = currentLevel.get();
  currentLevel = nextLevel;
  Level* current = currentLevel.get();
  nextLevel = SpawnLevel(GetLevelIndex(currentLevelIndex + 1));
  SaveLoadController::SetInt(CustomSaveParameters::ActiveLevelUniqueId, current->uniqueID);
  // Listeners run before the new next segment is joined on, so only the current one's position is
  // final here.
  OnNextLevelLoaded.Invoke(previous, current);
  if (Level* next = nextLevel.get()) next->PositionLevel(*current);
  RetireLevel(previous);
}

void LevelManager::RetireLevel(Level* level) {
  std::erase_if(activeLevels, [level](const engine::Ref<Level>& l) { return l.get() == level; });
  // Moved to the other list before the event, so a listener that disposes of the segment at once
  // can call RemoveFromInactiveLevels, and ClearLevels still reaches it if none does.
  inactiveLevels.emplace_back(level);
  OnDestroyLevel.Invoke(level);
}

void LevelManager::RemoveFromInactiveLevels(const Level* level) {
  std::erase_if(inactiveLevels, [level](const engine::Ref<Level>& l) { return !l || l.get() == level; });
}

void LevelManager::ClearLevels() {
  for (const auto& level : activeLevels) {
    if (Alive(level)) level->DestroyLevel();
  }
  activeLevels.clear();
  // The following wall may have disposed of some already: skip those and destroy all the others.
  for (const auto& level : inactiveLevels) {
    if (Alive(level)) level->DestroyLevel();
  }
  inactiveLevels.clear();
  currentLevel = nullptr;
  nextLevel = nullptr;
  stageStartZ.reset();
}

}  // namespace crag
