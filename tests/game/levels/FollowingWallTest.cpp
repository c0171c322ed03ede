#include "game/levels/FollowingWall.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "tests/game/levels/LevelFixture.h"

namespace crag {
namespace {

using testing::LevelFixture;

// A level chain, a stand-in vehicle (a plain object the test moves) and the wall behind it.
class FollowingWallTest : public LevelFixture {
 protected:
  void SetUp() override {
    clock().SetFrameSeconds(0.02f);  // one physics step per frame
    SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 1);
    SetSequence("[[0, 1, 2]]", "[0]");
    MakeScene({MakeList("Default", 3)});
    vehicle = world().CreateGameObject("Vehicle")->transform();
    engine::GameObject* go = world().CreateGameObject("FollowingWall");
    go->SetActive(false);
    box = go->AddComponent<engine::BoxCollider>();
    box->SetEnabled(false);
    wall = go->AddComponent<FollowingWall>();
    wall->boxCollider = box;
    go->SetActive(true);
  }
  void StartRun(float vehicleZ) {
    hub->StartGame();
    vehicle->SetPosition({0.f, 1.f, vehicleZ});
    wall->EnableFollowWall(vehicle);
  }
  void DriveTo(float z) {
    vehicle->SetPosition({0.f, 1.f, z});
    Frames(1);
  }
  void ExpectNoErrors() {
    for (const engine::LogLine& line : log().Lines()) {
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
  }
  [[nodiscard]] float WallZ() const { return wall->transform()->position().z; }

  engine::Transform* vehicle = nullptr;
  engine::BoxCollider* box = nullptr;
  FollowingWall* wall = nullptr;
};

TEST_F(FollowingWallTest, TheWallStartsBehindAndMovesOnlyForwardByTheVehiclesGain) {
  StartRun(15.f);  // far enough from the track's start that the back stop stays out of the way
  EXPECT_TRUE(box->enabled());
  EXPECT_FLOAT_EQ(WallZ(), 15.f - 10.f);
  struct Step {
    float vehicleZ;
    float wallZ;
  };
  // followOffset 0: each new furthest z moves the wall by exactly the gain; backing up moves nothing.
  const Step steps[] = {{18.f, 8.f}, {22.5f, 12.5f}, {19.f, 12.5f}, {13.f, 12.5f}, {22.f, 12.5f}, {24.f, 14.f}};
  for (const Step& s : steps) {
    DriveTo(s.vehicleZ);
    EXPECT_FLOAT_EQ(WallZ(), s.wallZ) << "vehicle at " << s.vehicleZ;
  }
  wall->DisableFollowWall();
  EXPECT_FALSE(box->enabled());
  DriveTo(50.f);
  EXPECT_FLOAT_EQ(WallZ(), 14.f) << "an idle wall stays put";
}

// A vehicle starting close to the track's start finds the wall with its front face on that start, not ten units
// behind it over empty space; once the vehicle has gained more than the shortfall the wall trails as usual.
TEST_F(FollowingWallTest, TheWallNeverStandsBehindTheStartOfTheTrack) {
  box->SetSize({12.f, 400.f, 2.f});
  StartRun(4.f);
  ASSERT_EQ(levels->StageStartZ(), std::optional<float>(0.f));
  EXPECT_FLOAT_EQ(WallZ(), -1.f) << "front face on the start marker";
  struct Step {
    float vehicleZ;
    float wallZ;
  };
  const Step steps[] = {{2.f, -1.f}, {8.f, -1.f}, {12.f, 2.f}, {20.f, 10.f}, {15.f, 10.f}};
  for (const Step& s : steps) {
    DriveTo(s.vehicleZ);
    EXPECT_FLOAT_EQ(WallZ(), s.wallZ) << "vehicle at " << s.vehicleZ;
  }
}

// Driving on and on through segment after segment keeps only the few segments around the vehicle alive: the
// wall destroys each retired one as soon as it stands beyond it, while driving, not only at a run start.
TEST_F(FollowingWallTest, ALongDriveKeepsTheSameNumberOfObjectsAlive) {
  StartRun(0.f);
  constexpr int templates = 3;  // the sequence cycles through three lengths, so the count repeats every three
  std::vector<std::size_t> objects;
  for (int segment = 0; segment < 60; ++segment) {
    const Level* current = levels->GetCurrentLevel();
    ASSERT_NE(current, nullptr);
    const float end = current->GetEndPosition()->position().z;
    for (float z = vehicle->position().z; z < end + 1.f; z += 2.f) DriveTo(z);
    hub->NextLevel();  // the vehicle passed the end trigger
    DriveTo(end + 2.f);
    objects.push_back(world().ObjectCount());
    EXPECT_LE(wall->RetiredLevelCount(), 4u) << "after segment " << segment;
    EXPECT_EQ(levels->InactiveLevels().size(), wall->RetiredLevelCount()) << "after segment " << segment;
  }
  for (std::size_t i = 3 * templates; i < objects.size(); ++i) {
    EXPECT_EQ(objects[i], objects[i - templates]) << "after segment " << i;
  }
  ExpectNoErrors();
}

TEST_F(FollowingWallTest, TheWallHoldsTheLastRetiredSegmentAndDeactivatesTheOneBefore) {
  StartRun(0.f);
  Level* first = levels->GetCurrentLevel();
  hub->NextLevel();
  EXPECT_EQ(wall->PassedLevel(), first);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  Level* second = levels->GetCurrentLevel();
  hub->NextLevel();
  EXPECT_EQ(wall->PassedLevel(), second);
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "deactivated when the next one was retired";
  EXPECT_TRUE(second->gameObject()->activeSelf());
}

// The wall disposes of its segment at a run start once it stands beyond that segment's end (plus both margins);
// the manager forgets it and never touches it again, and still clears every other retired segment.
TEST_F(FollowingWallTest, ADisposedSegmentLeavesTheManagerAndTheRestAreStillCleared) {
  StartRun(0.f);
  for (int i = 0; i < 3; ++i) hub->NextLevel();
  engine::Ref<Level> held = wall->PassedLevel();
  ASSERT_TRUE(held);
  std::vector<engine::Ref<Level>> others;
  for (const auto& l : levels->InactiveLevels()) {
    if (l != held) others.push_back(l);
  }
  ASSERT_EQ(others.size(), 2u);
  const float heldEnd = held->GetEndPosition()->position().z;

  vehicle->SetPosition({0.f, 1.f, heldEnd + 10.f + 20.f + 0.5f});  // the wall lands 0.5 beyond the margins
  wall->EnableFollowWall(vehicle);
  EXPECT_FALSE(wall->HasPassedLevel());
  for (const auto& l : levels->InactiveLevels()) EXPECT_NE(l, held);
  Frames(1);
  EXPECT_FALSE(held) << "disposed of";

  hub->EndGame();
  Frames(1);
  for (const auto& l : others) EXPECT_FALSE(l) << "cleared with the chain";
  ExpectNoErrors();
}

TEST_F(FollowingWallTest, ASegmentClearedWithTheChainIsLetGoAtTheNextRun) {
  StartRun(0.f);
  hub->NextLevel();
  ASSERT_TRUE(wall->HasPassedLevel());
  hub->EndGame();  // destroys the held segment as well
  Frames(1);
  StartRun(0.f);
  EXPECT_FALSE(wall->HasPassedLevel());
  ExpectNoErrors();
}

TEST_F(FollowingWallTest, TheHeldSegmentStaysWhileTheWallIsShortOfItsMargins) {
  StartRun(0.f);
  hub->NextLevel();
  engine::Ref<Level> held = wall->PassedLevel();
  const float heldEnd = held->GetEndPosition()->position().z;
  vehicle->SetPosition({0.f, 1.f, heldEnd + 10.f + 20.f});  // exactly on the margin: not beyond it
  wall->EnableFollowWall(vehicle);
  Frames(1);
  EXPECT_TRUE(held);
  EXPECT_TRUE(wall->HasPassedLevel());
}

}  // namespace
}  // namespace crag
