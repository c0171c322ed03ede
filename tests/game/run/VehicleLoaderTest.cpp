// The vehicle loader: which template it spawns, what it announces around a run, where the wall goes, and that
// runs leave nothing behind.

#include "tests/game/run/RunFixture.h"

#include <vector>

#include "game/levels/FollowingWall.h"
#include "game/levels/Level.h"
#include "game/levels/LevelListSO.h"
#include "game/vehicle/LevelDebugOptions.h"

namespace crag::testing {
namespace {

// Follows the vehicle loader as the hub starts, fails, restarts and ends runs. Tests make the
// loader themselves, after the hub and the template exist, and run a frame so that the hub's start
// gives them a parked vehicle. From then on hub calls replace that vehicle, and Listen records
// what the loader announces. Player is the vehicle object even when parked, while LoadedVehicle is
// null back in the garage. LevelSkipTest adds a stage and follows the vehicle's hops from segment
// to segment.
class VehicleLoaderTest : public RunFixture {
 protected:
  void SetUp() override {
    MakeRunScene();
    RegisterVehicleTemplate();
  }

  // Counts the loader's announcements and keeps the controllers it passed.
  void Listen() {
    // The loader must exist by now. Earlier announcements are not counted, so tests first run
    // whatever they want left out.
    unloads = loader->OnVehicleUnload.Subscribe([this] { ++unloadCount; });
    loads = loader->OnVehicleLoad.Subscribe([this](carController* car) { loaded.push_back(car); });
  }

  int unloadCount = 0;
  std::vector<carController*> loaded;
  // Held by the fixture so that they outlive Listen and last while the test drives the hub.
  engine::Subscription unloads, loads;
};

TEST_F(VehicleLoaderTest, TheListClampsTheIndex) {
  for (int i = 0; i < 5; ++i) {
    // The builders can stay empty, because only the identity of the templates is compared.
    engine::AssetDatabase::RegisterTemplate("V" + std::to_string(i), [](engine::GameObject&) {});
  }
  VehicleList list;
  list.vehicles = {"V0", "V1", "V2", "V3", "V4"};
  struct Case {
    int index;
    const char* expected;
  };
  // Five entries make 0 to 4 valid: 5 and 7 fall back to 4, and -1 to 0.
  for (const Case c : {Case{7, "V4"}, Case{-1, "V0"}, Case{0, "V0"}, Case{2, "V2"}, Case{4, "V4"}, Case{5, "V4"}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(list.GetVehicle(c.index), engine::AssetDatabase::GetTemplate(c.expected));
  }
  // An empty list has no entry to clamp to, so the result is null.
  EXPECT_EQ(VehicleList{}.GetVehicle(0), nullptr);
}

TEST_F(VehicleLoaderTest, TheGameStartsWithAParkedVehicle) {
  MakeLoader();
  Frames(1);  // the hub's start raises OnGameInitialized
  ASSERT_NE(loader->Player(), nullptr);
  EXPECT_FALSE(loader->Player()->activeSelf());
  EXPECT_EQ(loader->Player()->transform()->position(), (engine::Vector3{0.f, 2.f, 5.f}));
}

TEST_F(VehicleLoaderTest, ARunStartReplacesTheVehicleAndAnnouncesTheNewOne) {
  MakeLoader();
  Frames(1);
  // Kept to show that the run gets a newly made vehicle and not the parked one woken up.
  engine::GameObject* parked = loader->Player();
  Listen();
  hub->StartGame();
  // One start announces the unload twice but the load once, so listeners to OnVehicleUnload must
  // cope with a repeat.
  EXPECT_EQ(unloadCount, 2);
  ASSERT_EQ(loaded.size(), 1u);
  ASSERT_NE(loaded[0], nullptr);
  EXPECT_EQ(loaded[0]->gameObject(), loader->Player());
  EXPECT_NE(loader->Player(), parked);
  EXPECT_TRUE(loader->Player()->activeInHierarchy());
  EXPECT_TRUE(loaded[0]->isReady);
  EXPECT_FALSE(loaded[0]->controlsLocked);
}

TEST_F(VehicleLoaderTest, TheReturnToTheGarageAnnouncesNoVehicle) {
  MakeLoader();
  Frames(1);
  hub->StartGame();
  Frames(1);
  // Listening starts after the run's own load, so the single entry expected below comes from the
  // return to the garage.
  Listen();
  hub->FailGame(FailCause::DriverDown);
  hub->EndGame();
  ASSERT_EQ(loaded.size(), 1u);
  // The load event still fires, with a null controller, so its listeners must accept null.
  EXPECT_EQ(loaded[0], nullptr);
  EXPECT_EQ(loader->LoadedVehicle(), nullptr);
  ASSERT_NE(loader->Player(), nullptr);
  EXPECT_FALSE(loader->Player()->activeSelf());
}

TEST_F(VehicleLoaderTest, TheWallStandsTenBehindTheVehicleDuringARunOnly) {
  engine::GameObject* wallObject = world().CreateGameObject("FollowingWall");
  auto* wall = wallObject->AddComponent<FollowingWall>();
  wallObject->SetActive(false);
  // A position far from the expected one, so the run start has to move the wall on all three axes.
  wallObject->transform()->SetPosition({3.f, 4.f, 100.f});
  MakeLoader(wallObject);
  Frames(1);
  hub->StartGame();
  EXPECT_TRUE(wallObject->activeSelf());
  EXPECT_TRUE(wall->IsFollowing());
  // Only z follows the vehicle, from its spawn z of 5; x and y are 0, not the spawn height of 2.
  EXPECT_EQ(wallObject->transform()->position(), (engine::Vector3{0.f, 0.f, 5.f - VehicleLoader::FollowWallDistance}));
  hub->FailGame(FailCause::OutOfFuel);
  EXPECT_FALSE(wallObject->activeSelf());
  EXPECT_FALSE(wall->IsFollowing());
  // A restart straight from the fail, without EndGame, has to bring the wall back too.
  hub->RestartGame();
  EXPECT_TRUE(wallObject->activeSelf());
}

TEST_F(VehicleLoaderTest, WithoutATemplateNothingIsCreatedAndRunsGoOn) {
  engine::GameObject* object = world().CreateGameObject("VehicleLoader");
  object->SetActive(false);
  loader = object->AddComponent<VehicleLoader>();
  // MakeLoader would fill the list with the test template, so the loader is built by hand here
  // with an empty one.
  loader->vehicleList = engine::AssetDatabase::AddConfig("empty_list", std::make_unique<VehicleList>());
  object->SetActive(true);
  Frames(1);
  hub->StartGame();
  hub->FailGame(FailCause::DriverDown);
  hub->EndGame();
  Frames(1);
  EXPECT_EQ(loader->Player(), nullptr);
  EXPECT_GE(log().Count(engine::LogLevel::Error, "No Vehicle!"), 1);
}

TEST_F(VehicleLoaderTest, TwentyRunsLeaveNoObjectBehind) {
  MakeLoader();
  Frames(1);
  hub->StartGame();
  Frames(2);
  hub->FailGame(FailCause::OutOfFuel);
  hub->RestartGame();
  Frames(2);
  // The baseline is taken after one full run and a restart, so objects made once and then kept are
  // already in it.
  const std::size_t afterFirstRun = world().ObjectCount();
  for (int run = 0; run < 20; ++run) {
    hub->FailGame(run % 2 ? FailCause::DriverDown : FailCause::OutOfFuel);
    // Runs 0, 3, 6 and so on go through the garage, the others restart directly. As the fail cause
    // alternates between even and odd runs, both causes meet both ways out.
    if (run % 3 == 0) {
      hub->EndGame();
      Frames(2);
      hub->StartGame();
    } else {
      hub->RestartGame();
    }
    // The same two frames as before the baseline, so both counts are taken at the same point after
    // a start.
    Frames(2);
  }
  EXPECT_EQ(world().ObjectCount(), afterFirstRun);
  std::vector<carController*> cars;
  world().FindObjectsOfType(cars, true);
  // An equal total could still hide an extra vehicle in place of some other object.
  EXPECT_EQ(cars.size(), 1u);
}

TEST_F(VehicleLoaderTest, TheDebugOptionSkipsWithDefaultTen) {
  MakeLoader();
  // No frame has run yet: the options are there as soon as the loader is active.
  ASSERT_NE(loader->GetLevelDebugOptions(), nullptr);
  EXPECT_EQ(loader->GetLevelDebugOptions()->LevelSkipAmount(), LevelDebugOptions::DefaultLevelSkipAmount);
}

TEST_F(VehicleLoaderTest, ZeroHopsSwitchPhysicsAndControlOffAndOnAgain) {
  MakeLoader();
  Frames(1);
  hub->StartGame();
  carController* car = loader->LoadedVehicle();
  auto* body = car->GetComponent<engine::Rigidbody>();
  // With no hops there is nothing to wait for, so physics and control are back on when the call
  // returns, without a frame in between.
  loader->PlacePlayerToLevel(0);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(car->enabled());
}

}  // namespace
}  // namespace crag::testing

namespace crag::testing {
namespace {

// A stage of one 100-unit segment that climbs 5 units: each next segment starts where the last one ends.
class LevelSkipTest : public VehicleLoaderTest {
 protected:
  // Does not call the base SetUp, which would make a scene without a stage and then a second hub
  // beside this one. The segment template comes first because the stage list points to the Level
  // on it.
  void SetUp() override {
    engine::AssetDatabase::RegisterTemplate("TestSegment", [](engine::GameObject& root) {
      auto* level = root.AddComponent<Level>();
      level->startPosition = engine::GameObject::Create("Start", root.transform())->transform();
      engine::Transform* end = engine::GameObject::Create("End", root.transform())->transform();
      // Segments join end to start, so the first ends at height 5 and z 100, the second at 10 and
      // 200, the third at 15 and 300.
      end->SetLocalPosition({0.f, 5.f, 100.f});
      level->endPosition = end;
    });
    auto stage = std::make_unique<LevelListSO>();
    stage->levelList = {engine::AssetDatabase::GetTemplate("TestSegment")->GetComponent<Level>()};
    MakeRunScene(engine::AssetDatabase::AddConfig("test_stage", std::move(stage)));
    RegisterVehicleTemplate();
    MakeLoader();
    Frames(1);
    hub->StartGame();
    Frames(1);
  }

  [[nodiscard]] engine::Vector3 VehiclePosition() const { return loader->Player()->transform()->position(); }
};

TEST_F(LevelSkipTest, HopsLandAboveTheEndOfTheSegmentCurrentAtEachHopWithPhysicsOff) {
  carController* car = loader->LoadedVehicle();
  auto* body = car->GetComponent<engine::Rigidbody>();
  loader->GetLevelDebugOptions()->SetLevelSkipAmount(3);
  loader->GetLevelDebugOptions()->SkipLevels();
  // The first hop happens inside the call. The vehicle lands 25 above the segment's end: 5 + 25 =
  // 30.
  EXPECT_EQ(VehiclePosition(), (engine::Vector3{0.f, 30.f, 100.f}));
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(car->enabled());
  // Each hop takes the segment that is current when it happens, so the test moves the run on
  // before the next one is due.
  hub->NextLevel();
  Seconds(0.9);
  EXPECT_EQ(VehiclePosition(), (engine::Vector3{0.f, 30.f, 100.f}));  // a second of real time between hops
  Seconds(0.15);
  // 0.9 + 0.15 = 1.05 s, just past the pause. The second segment ends at height 10, which gives
  // 35.
  EXPECT_EQ(VehiclePosition(), (engine::Vector3{0.f, 35.f, 200.f}));
  hub->NextLevel();
  Seconds(1.05);
  EXPECT_EQ(VehiclePosition(), (engine::Vector3{0.f, 40.f, 300.f}));
  // The last hop is done, but physics stays off for one more pause.
  EXPECT_TRUE(body->isKinematic());
  // Carries the test past the pause after the third hop, when physics and control come back.
  Seconds(1.1);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(car->enabled());
}

}  // namespace
}  // namespace crag::testing
