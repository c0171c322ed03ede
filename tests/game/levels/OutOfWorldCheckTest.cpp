// A vehicle that has fallen out of the world ends its run: below the lowest ground of the live segments (or,
// with none built, below its start height) by more than the margin.

#include "game/vehicle/OutOfWorldCheck.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "tests/game/levels/LevelFixture.h"

namespace crag {
namespace {

using testing::LevelFixture;

class OutOfWorldCheckTest : public LevelFixture {
 protected:
  void SetUp() override {
    clock().SetFrameSeconds(0.02f);  // one physics step per frame
    SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 1);
    SetSequence("[[0]]", "[0]");
  }
  // A stage of segments whose lowest solid surface (a chasm floor) lies `floor` below the start; none for 0.
  void MakeStage(std::optional<float> floor) {
    auto list = std::make_unique<LevelListSO>();
    engine::GameObject* segment = MakeTemplate("Chasm", 40.f, 0.f);
    if (floor) {
      engine::GameObject* ground = world().CreateGameObject("Ground", segment->transform());
      ground->transform()->SetLocalPosition({0.f, -*floor + 1.f, 20.f});
      ground->AddComponent<engine::BoxCollider>()->SetSize({4.f, 2.f, 40.f});
    }
    list->levelList.emplace_back(segment->GetComponent<Level>());
    MakeScene({engine::AssetDatabase::AddConfig("stage", std::move(list))});
  }
  OutOfWorldCheck* MakeVehicle(float y) {
    engine::GameObject* go = world().CreateGameObject("Vehicle");
    go->transform()->SetPosition({0.f, y, 4.f});
    return go->AddComponent<OutOfWorldCheck>();
  }
  void MoveTo(OutOfWorldCheck* vehicle, float y) {
    vehicle->transform()->SetPosition({0.f, y, 4.f});
    Frames(1);
  }
};

TEST_F(OutOfWorldCheckTest, TheRunEndsOnceTheVehicleIsBelowTheFloorByMoreThanTheMargin) {
  struct Case {
    const char* what;
    std::optional<float> chasm;  // depth of the segment's lowest surface; none: the segment has no solid
    float startY;
    float floorY;                // fails below this
  };
  const Case cases[] = {
      {"a chasm 20 deep", 20.f, 2.f, -20.f - 8.f},
      {"no ground at all", std::nullopt, 2.f, 2.f - 8.f},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!first) {
      RestartWorld();
      SetUp();
    }
    first = false;
    const int failsBefore = Stored("Fail_Count");
    MakeStage(c.chasm);
    hub->StartGame();
    OutOfWorldCheck* vehicle = MakeVehicle(c.startY);
    Frames(1);
    EXPECT_FLOAT_EQ(vehicle->FloorY(), c.floorY);
    MoveTo(vehicle, c.floorY + 0.05f);
    EXPECT_FALSE(hub->IsRunFailed()) << "still above the floor";
    MoveTo(vehicle, c.floorY - 0.05f);
    EXPECT_TRUE(hub->IsRunFailed());
    EXPECT_EQ(hub->GetFailCause(), FailCause::DriverDown);
    MoveTo(vehicle, c.floorY - 500.f);
    EXPECT_EQ(Stored("Fail_Count"), failsBefore + 1) << "one fail, however far it falls";
  }
}

TEST_F(OutOfWorldCheckTest, OutsideARunNothingFails) {
  MakeStage(std::nullopt);
  OutOfWorldCheck* vehicle = MakeVehicle(2.f);
  MoveTo(vehicle, -1000.f);
  EXPECT_FALSE(hub->IsRunFailed());
  EXPECT_EQ(Stored("Fail_Count"), 0);
}

}  // namespace
}  // namespace crag
