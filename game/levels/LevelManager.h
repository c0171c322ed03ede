#pragma once
// The chain of level segments of a run. Exactly two segments lie ahead of the vehicle: the current one and the
// next, joined end to start. Each segment-end passage (the hub's OnNextLevel) moves on by one position in the
// stage's remote sequence, which loops from the stage's loop start once it runs out; the passed segment is
// retired to the following wall, which deactivates and disposes of it. The position and template of the
// current segment are kept in the settings store ("active_level", "active_level_unique_id") for analytics.
//
// Remote stage data is checked once when the manager wakes; data that breaks the limits is repaired (one
// warning line) so the run never stops on it. Segments are held by Ref, so a segment disposed of elsewhere is
// simply skipped.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "game/levels/Level.h"
#include "game/levels/LevelListSO.h"
#include "game/levels/TutorialConfigSO.h"

namespace crag {

class LevelManager : public engine::Behaviour {
 public:
  // The stored manager, else the live one found in the loaded scenes (then kept); null when there is none.
  [[nodiscard]] static LevelManager* Instance();

  // ---- designer values ----
  engine::Ref<TutorialConfigSO> tutorialConfig;
  std::vector<engine::Ref<LevelListSO>> _levelLists;  // one per stage, by stage index

  engine::Event<Level*, Level*> OnNextLevelLoaded;  // previous, new current
  engine::Event<Level*> OnDestroyLevel;             // a retired segment
  engine::Event<> levelLoaded;                      // a stage has been built

  [[nodiscard]] int GetCurrentLevelIndex() const { return currentLevelIndex; }
  [[nodiscard]] Level* GetCurrentLevel() const { return currentLevel.get(); }
  [[nodiscard]] Level* GetNextLevel() const { return nextLevel.get(); }
  [[nodiscard]] std::string GetCurrentTheme() const;
  [[nodiscard]] LevelListSO* CurrentLevelList() const { return currentLevelList.get(); }
  [[nodiscard]] const std::vector<engine::Ref<Level>>& ActiveLevels() const { return activeLevels; }
  [[nodiscard]] const std::vector<engine::Ref<Level>>& InactiveLevels() const { return inactiveLevels; }
  [[nodiscard]] const std::vector<std::vector<int>>& StageLevelSequences() const { return stageLevelSequences; }
  [[nodiscard]] const std::vector<int>& StageLoopStartIndexes() const { return stageLoopStartIndexes; }
  // World z of the start marker of the stage's first segment; none while no stage is built.
  [[nodiscard]] std::optional<float> StageStartZ() const { return stageStartZ; }

  // The template index at a sequence position of the selected stage.
  [[nodiscard]] int GetLevelIndex(int position) const;
  // Called by the following wall when it disposes of a retired segment.
  void RemoveFromInactiveLevels(const Level* level);

  void HandleGameStartLevels();
  void AdvanceLevel();
  void ClearLevels();
  void HandleStageSelected(int stage);

  void Awake() override;

 private:
  void ReadRemoteStageData();
  void StartStage(int stage);
  void SelectLevelList(int stage);
  [[nodiscard]] Level* SpawnLevel(int templateIndex);
  [[nodiscard]] Level* SpawnTutorialLevel();
  [[nodiscard]] Level* Spawn(const Level& source);
  void RetireLevel(Level* level);
  // A stage index that has a level list (0 with one warning line for one that has not); -1 without lists.
  [[nodiscard]] int UsableStage(int stage) const;
  [[nodiscard]] int SelectedStage() const;

  static inline engine::Ref<LevelManager> instance;

  engine::Ref<LevelListSO> currentLevelList;
  int currentLevelIndex = 0;
  std::vector<engine::Ref<Level>> activeLevels;
  std::vector<engine::Ref<Level>> inactiveLevels;
  engine::Ref<Level> currentLevel;
  engine::Ref<Level> nextLevel;
  std::vector<std::vector<int>> stageLevelSequences;
  std::vector<int> stageLoopStartIndexes;
  std::optional<float> stageStartZ;
  engine::SubscriptionSet listeners;
};

}  // namespace crag
