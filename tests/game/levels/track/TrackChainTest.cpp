// The shipped stages chained headless: fifty segments of every stage, each joined to the last with no gap and no
// step in the ground.

#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/levels/LevelTemplates.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/levels/LevelListSO.h"
#include "tests/game/levels/track/TrackFixture.h"

namespace crag {
namespace {

using engine::Vector3;
using testing::TrackFixture;

constexpr int kSegments = 50;
constexpr const char* kStages[] = {"Default", "Desert", "Winter", "Road"};

// Float positions far along the chain are only as exact as their magnitude allows.
float Tolerance(float magnitude) { return 1e-4f + std::abs(magnitude) * 4e-7f; }

// Height of the driven ground at z (x = 0), from a ray cast straight down; NaN when nothing is there.
float GroundAt(float z, float above) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast({0.f, above, z}, Vector3::down(), hit, 500.f, engine::Physics::kAllLayers,
                                engine::QueryTriggerInteraction::Ignore)) {
    return std::nanf("");
  }
  return hit.point.y;
}

class TrackChainTest : public TrackFixture {};

TEST_F(TrackChainTest, FiftySegmentsOfEveryStageJoinWithNoGapAndNoStep) {
  for (int stage = 0; stage < 4; ++stage) {
    SCOPED_TRACE(kStages[stage]);
    themes->ChooseStage(stage, 0, 0);
    hub->StartGame();
    ASSERT_EQ(track.levels->GetCurrentTheme(), kStages[stage]);
    std::set<int> templatesSeen;
    for (int position = 0; position < kSegments; ++position) {
      SCOPED_TRACE("position " + std::to_string(position));
      const Level* current = track.levels->GetCurrentLevel();
      const Level* next = track.levels->GetNextLevel();
      ASSERT_TRUE(current && next);
      EXPECT_EQ(current->UniqueID(), track.levels->GetLevelIndex(position));
      templatesSeen.insert(current->UniqueID());

      const Vector3 end = current->GetEndPosition()->position();
      const Vector3 start = next->GetStartPosition()->position();
      EXPECT_EQ(start.x, 0.f);
      EXPECT_EQ(end.x, 0.f);
      EXPECT_NEAR(start.y, end.y, Tolerance(end.y)) << "a step at the join";
      EXPECT_NEAR(start.z, end.z, Tolerance(end.z)) << "a gap at the join";

      // The ground itself: level on both sides of the join, as the physics sees it.
      engine::Physics::SyncTransforms();
      const float before = GroundAt(end.z - 0.05f, end.y + 30.f);
      const float after = GroundAt(end.z + 0.05f, end.y + 30.f);
      ASSERT_FALSE(std::isnan(before) || std::isnan(after)) << "no ground at the join";
      EXPECT_NEAR(before, end.y, 1e-3f + Tolerance(end.y));
      EXPECT_NEAR(after, end.y, 1e-3f + Tolerance(end.y));

      hub->NextLevel();
    }
    EXPECT_EQ(templatesSeen.size(), 10u) << "every template of the stage is played";
    hub->EndGame();
    Frames(1);
  }
  for (const engine::LogLine& line : log().Lines()) {
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_EQ(line.text.find("breaks its limits"), std::string::npos) << line.text;
  }
}

// The shipped remote sequences keep to the stages' ten templates: none relies on the wrap.
TEST_F(TrackChainTest, TheShippedSequencesIndexEachStagesOwnTemplates) {
  const auto& sequences = track.levels->StageLevelSequences();
  ASSERT_EQ(sequences.size(), 4u);
  for (std::size_t stage = 0; stage < sequences.size(); ++stage) {
    const LevelListSO* list = track.levels->_levelLists[stage].get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->theme, kStages[stage]);
    EXPECT_EQ(list->LevelCount(), 10);
    for (const int t : sequences[stage]) EXPECT_LT(t, list->LevelCount());
    for (int i = 0; i < list->LevelCount(); ++i) {
      const Level* level = list->GetLevel(i);
      ASSERT_NE(level, nullptr);
      EXPECT_EQ(level->UniqueID(), i);
      EXPECT_EQ(level->gameObject()->name().rfind(kStages[stage], 0), 0u) << level->gameObject()->name();
    }
  }
}

}  // namespace
}  // namespace crag
