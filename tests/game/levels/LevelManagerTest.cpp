/*
 * Checks how LevelManager turns a stage's remote sequence into a chain of spawned segments.
 * Starting a run spawns the current and the next segment; each NextLevel retires the current one
 * to the inactive list and joins a new one to the end, and EndGame destroys them all. The tests
 * also feed it bad remote data and expect a playable chain plus a warning. The remote values must
 * be set before MakeScene, since the manager reads them while the scene is made or a run starts.
 */
#include "game/levels/LevelManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "tests/game/levels/LevelFixture.h"

namespace crag {
namespace {

using testing::LevelFixture;

class LevelManagerTest : public LevelFixture {
 protected:
  // A play count of 1 marks the install as already played; the tutorial test deletes the key
  // again.
  void SetUp() override { SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 1); }
};

// The stage's remote sequence, then its tail from the loop start over and over.
TEST_F(LevelManagerTest, SegmentsFollowTheSequenceAndLoopFromTheLoopStart) {
  struct Case {
    const char* loopStart;
    std::vector<int> expected;
  };
  // Past the end, the index runs through the tail only. With loop start 2 and five entries,
  // position 5 uses entry 2 (template 4), position 7 uses entry 4 (template 5) and position 8 is
  // back at entry 2.
  const std::vector<Case> cases = {
      {"[2]", {3, 1, 4, 1, 5, 4, 1, 5, 4, 1}},
      {"[0]", {3, 1, 4, 1, 5, 3, 1, 4, 1, 5}},  // the whole sequence loops
      {"[4]", {3, 1, 4, 1, 5, 5, 5, 5, 5, 5}},  // n - 1 repeats the last entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loopStart);
    // Each row needs a fresh world, because MakeScene adds a new hub and manager every time.
    RestartWorld();
    SetSequence("[[3, 1, 4, 1, 5]]", c.loopStart);
    MakeScene({MakeList("Default", 6)});
    EXPECT_EQ(PlayedTemplates(10), c.expected);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0) << "valid data is not reported";
  }
}

TEST_F(LevelManagerTest, ATemplateIndexPastTheListWrapsRoundIt) {
  // With five templates both entries wrap to the same one: 7 % 5 = 2 and 12 % 5 = 2.
  SetSequence("[[7, 12]]", "[0]");
  MakeScene({MakeList("Default", 5)});
  EXPECT_EQ(PlayedTemplates(4), (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(LevelManagerTest, EachAdvanceKeepsTheChainJoinedAndRecordsThePosition) {
  SetSequence("[[0, 1, 2, 3]]", "[1]");
  MakeScene({MakeList("Default", 4)});
  hub->StartGame();
  // Six positions run past the four entries, so the loop is covered as well. The saved ActiveLevel
  // is the position and not the sequence entry: at position 4 it is 4, while the template played
  // is 1 again. The default of -9 cannot be mistaken for a saved value.
  for (int position = 0; position < 6; ++position) {
    const Level* current = levels->GetCurrentLevel();
    const Level* next = levels->GetNextLevel();
    ASSERT_TRUE(current && next);
    EXPECT_EQ(levels->ActiveLevels().size(), 2u);
    EXPECT_EQ(next->GetStartPosition()->position(), current->GetEndPosition()->position());
    EXPECT_EQ(SaveLoadController::GetInt(CustomSaveParameters::ActiveLevel, -9), position);
    EXPECT_EQ(SaveLoadController::GetInt(CustomSaveParameters::ActiveLevelUniqueId, -9), current->UniqueID());
    hub->NextLevel();
  }
  EXPECT_EQ(levels->InactiveLevels().size(), 6u) << "passed segments wait for the following wall";
}

TEST_F(LevelManagerTest, AJoinedSegmentPutsItsStartMarkerOnThePreviousEndMarker) {
  engine::GameObject* a = world().Instantiate(*MakeTemplate("A", 30.f, 4.f, {1.5f, 2.f, 3.f}));
  engine::GameObject* b = world().Instantiate(*MakeTemplate("B", 20.f, -3.f, {-2.f, -1.f, 5.f}));
  a->transform()->SetPosition({0.f, 10.f, 100.f});
  // A's end marker lies at local (1.5, 6, 33), so at y 16 and z 133 in the world. B's start marker
  // has local y -1 and z 5, which puts B's root at y 17 and z 128. Only y and z are joined; x
  // stays 0 even though the markers differ in x.
  b->GetComponent<Level>()->PositionLevel(*a->GetComponent<Level>());
  const engine::Vector3 end = a->GetComponent<Level>()->GetEndPosition()->position();
  const engine::Vector3 start = b->GetComponent<Level>()->GetStartPosition()->position();
  EXPECT_EQ(start.y, end.y);
  EXPECT_EQ(start.z, end.z);
  EXPECT_EQ(b->transform()->position().x, 0.f);
}

// First run on a fresh install: the tutorial segment stands in for the first position.
TEST_F(LevelManagerTest, TheFirstRunStartsOnTheTutorialSegment) {
  SaveLoadController::DeleteKey(CustomSaveParameters::PlayCount);
  SetSequence("[[3, 1, 4]]", "[0]");
  auto tutorialAsset = std::make_unique<TutorialConfigSO>();
  // SetSequence sends tutorial_enabled as "0", so the asset has to ignore the remote value for its
  // own enable flag to count.
  tutorialAsset->ignoreRemoteConfig = true;
  tutorialAsset->enableTutorialLevel = true;
  engine::GameObject* tutorialTemplate = MakeTemplate("Tutorial", 40.f, 0.f);
  tutorialAsset->tutorialLevel = tutorialTemplate->GetComponent<Level>();
  // An ID outside the list's 0 to 5 makes the tutorial segment recognisable.
  tutorialTemplate->GetComponent<Level>()->uniqueID = 99;
  TutorialConfigSO* tutorial = engine::AssetDatabase::AddConfig("tutorial", std::move(tutorialAsset));
  MakeScene({MakeList("Default", 6)}, tutorial);

  hub->StartGame();
  EXPECT_EQ(levels->GetCurrentLevel()->UniqueID(), 99);
  EXPECT_EQ(levels->GetNextLevel()->UniqueID(), 3) << "entry 0 follows the tutorial";
  // The tutorial sits at index -1, before entry 0, but the saved position is 0 both here and after
  // the advance.
  EXPECT_EQ(levels->GetCurrentLevelIndex(), -1);
  EXPECT_EQ(SaveLoadController::GetInt(CustomSaveParameters::ActiveLevel, -9), 0);

  hub->NextLevel();
  EXPECT_EQ(levels->GetCurrentLevelIndex(), 0);
  EXPECT_EQ(levels->GetCurrentLevel()->UniqueID(), 3);
  EXPECT_EQ(levels->GetNextLevel()->UniqueID(), 1);
  EXPECT_EQ(SaveLoadController::GetInt(CustomSaveParameters::ActiveLevel, -9), 0);

  // Once a run has been played, "tutorial_finished" unset no longer means the tutorial.
  hub->EndGame();
  ASSERT_GE(SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0), 1);
  hub->StartGame();
  EXPECT_EQ(levels->GetCurrentLevel()->UniqueID(), 3);
  EXPECT_EQ(levels->GetCurrentLevelIndex(), 0);
}

// Remote data that breaks the model's limits is repaired, reported in one line, and the run goes on.
TEST_F(LevelManagerTest, RemoteStageDataOutsideTheLimitsFallsBackToASafeSequence) {
  struct Case {
    const char* name;
    const char* sequences;
    const char* loopStarts;
    std::vector<int> expected;
  };
  // The repairs differ by fault. Without a usable sequence the list's templates play in order; a
  // loop start at or past the length becomes the last entry, so 3 of 3 repeats template 1; a
  // negative or absent loop start becomes 0; a negative entry becomes template 0.
  const std::vector<Case> cases = {
      {"empty sequence", "[[]]", "[0]", {0, 1, 2, 0, 1, 2}},
      {"no stage entry", "[]", "[]", {0, 1, 2, 0, 1, 2}},
      {"loop start at the length", "[[2, 0, 1]]", "[3]", {2, 0, 1, 1, 1, 1}},
      {"negative loop start", "[[2, 0, 1]]", "[-1]", {2, 0, 1, 2, 0, 1}},
      {"no loop start", "[[2, 0, 1]]", "[]", {2, 0, 1, 2, 0, 1}},
      {"negative entry", "[[1, -4, 2]]", "[0]", {1, 0, 2, 1, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartWorld();
    SetSequence(c.sequences, c.loopStarts);
    MakeScene({MakeList("Default", 3)});
    EXPECT_EQ(PlayedTemplates(6), c.expected);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning, "Remote stage data breaks its limits"), 1);
    // The next row expects exactly one such line, so this one must not be counted again.
    log().Clear();
  }
}

TEST_F(LevelManagerTest, FloorMultipliersComeFromRemoteAndAShortArrayKeepsTheAssetValues) {
  SetSequence("[[0], [0]]", "[0, 0]", R"(["0.8"])");
  MakeScene({MakeList("Default", 1, 1.f), MakeList("Winter", 1, 0.7f)});
  // The remote value is written into the list asset itself, replacing the 1.0 it was made with;
  // the second list has no remote entry and keeps 0.7.
  EXPECT_FLOAT_EQ(levels->_levelLists[0]->floorMultiplier, 0.8f);
  EXPECT_FLOAT_EQ(levels->_levelLists[1]->floorMultiplier, 0.7f);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "1 floor multipliers for 2 level lists"), 1);
  themes->ChooseStage(1, 0, 0);
  EXPECT_FLOAT_EQ(themes->SelectedStageFloorMultiplier(), 0.7f);
  hub->StartGame();
  EXPECT_EQ(levels->GetCurrentTheme(), "Winter");
  EXPECT_EQ(themes->SelectedTheme(), "Winter");
}

TEST_F(LevelManagerTest, AStageWithoutALevelListPlaysTheFirstStage) {
  SetSequence("[[0]]", "[0]");
  MakeScene({MakeList("Default", 2)});
  themes->ChooseStage(5, 0, 0);
  hub->StartGame();
  ASSERT_NE(levels->GetCurrentLevel(), nullptr);
  EXPECT_EQ(levels->GetCurrentTheme(), "Default");
  // The fallback does not change the chosen stage, so the warning comes up twice by the time the
  // run has started.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "Stage 5 has no level list"), 2);
}

TEST_F(LevelManagerTest, EndingARunClearsEverySegment) {
  SetSequence("[[0, 1]]", "[0]");
  MakeScene({MakeList("Default", 2)});
  hub->StartGame();
  for (int i = 0; i < 3; ++i) hub->NextLevel();
  // Collected before EndGame, which empties both lists. Three advances leave three retired
  // segments next to the two active ones, hence five.
  std::vector<engine::Ref<Level>> spawned = levels->ActiveLevels();
  for (const auto& l : levels->InactiveLevels()) spawned.push_back(l);
  ASSERT_EQ(spawned.size(), 5u);
  hub->EndGame();
  // Destruction takes effect at the end of the frame, so the references turn empty only after
  // this.
  Frames(1);
  for (const auto& level : spawned) EXPECT_FALSE(level) << "destroyed at the end of the frame";
  EXPECT_TRUE(levels->ActiveLevels().empty());
  EXPECT_TRUE(levels->InactiveLevels().empty());
  hub->NextLevel();  // a stray advance outside a run changes nothing
  EXPECT_EQ(levels->GetCurrentLevel(), nullptr);
}

// A remote floor multiplier the vehicle cannot drive with leaves the stage the multiplier of its asset.
TEST_F(LevelManagerTest, FloorMultipliersOutsideTheirRangeKeepTheAssetValues) {
  struct Case {
    const char* multipliers;
    float expected;
  };
  const std::vector<Case> cases = {
      {R"(["-1"])", 0.7f}, {R"(["0"])", 0.7f}, {R"(["1e9"])", 0.7f}, {R"(["0.05"])", 0.7f}, {R"(["1.2"])", 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multipliers);
    RestartWorld();
    // Drops lines from the previous row, so the warning count below belongs to this one alone.
    log().Clear();
    SetSequence("[[0]]", "[0]", c.multipliers);
    MakeScene({MakeList("Default", 1, 0.7f)});
    EXPECT_FLOAT_EQ(levels->_levelLists[0]->floorMultiplier, c.expected);
    EXPECT_FLOAT_EQ(themes->SelectedStageFloorMultiplier(), c.expected);
    // A rejected value is recognised by the asset's 0.7 still being expected. The exact float
    // comparison works because both sides come from the same literal.
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), c.expected == 0.7f ? 1 : 0);
  }
}

}  // namespace
}  // namespace crag
