#include "game/levels/FollowingWall.h"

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
  StartRun(5.f);
  EXPECT_TRUE(box->enabled());
  EXPECT_FLOAT_EQ(WallZ(), 5.f - 10.f);
  struct Step {
    float vehicleZ;
    float wallZ;
  };
  // followOffset 0: each new furthest z moves the wall by exactly the gain; backing up moves nothing.
  const Step steps[] = {{8.f, -2.f}, {12.5f, 2.5f}, {9.f, 2.5f}, {3.f, 2.5f}, {12.f, 2.5f}, {14.f, 4.f}};
  for (const Step& s : steps) {
    DriveTo(s.vehicleZ);
    EXPECT_FLOAT_EQ(WallZ(), s.wallZ) << "vehicle at " << s.vehicleZ;
  }
  wall->DisableFollowWall();
  EXPECT_FALSE(box->enabled());
  DriveTo(40.f);
  EXPECT_FLOAT_EQ(WallZ(), 4.f) << "an idle wall stays put";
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
