// The strategy sample's vehicle in a small scene: a camera looking down on a ground box, the vehicle with a
// kinematic body, its two labels, and pickups with trigger boxes.

#include "samples/vehicles/Vehicle.h"

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/saveload/SaveLoadController.h"
#include "samples/vehicles/SamplePickups.h"
#include "samples/vehicles/VehicleStrategies.h"
#include "tests/testkit/EngineTest.h"

namespace crag::samples {
namespace {

using engine::Vector3;

// The pointers are null until Build has run, so each test calls it before using a helper that
// touches the vehicle. A test that needs stored counts writes them before Build, because the
// vehicle shows what it finds when it starts.
class SampleVehicleTest : public crag::testing::EngineTest {
 protected:
  void Build(Vector3 start = {3.f, 0.f, 4.f}) {
    engine::GameObject* cameraObject = world().CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform()->SetPosition({0.f, 20.f, 0.f});
    // From 20 units up the camera looks straight down, so the ray through the middle of the screen
    // meets the ground at the world origin. ClickCentre depends on this.
    cameraObject->transform()->SetRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));

    engine::GameObject* ground = world().CreateGameObject("Ground");
    // The box is 1 high and centred at -0.5, which puts its top face at height 0, the level the
    // vehicle travels on.
    ground->transform()->SetPosition({0.f, -0.5f, 0.f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({100.f, 1.f, 100.f});

    engine::Canvas* canvas = engine::UIFactory::CreateCanvas("Canvas");
    coinText = engine::UIFactory::CreateText("Coins", canvas->transform(), "");
    diamondText = engine::UIFactory::CreateText("Diamonds", canvas->transform(), "");

    engine::GameObject* object = world().CreateGameObject("Vehicle");
    object->transform()->SetPosition(start);
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    object->AddComponent<engine::BoxCollider>()->SetSize({1.f, 1.f, 2.f});
    vehicle = object->AddComponent<Vehicle>();
    // Both labels are set before the frame below, so they are in place when the vehicle writes its
    // counts into them.
    vehicle->coinText = coinText;
    vehicle->diamondText = diamondText;
    Frames(1);
  }
  // Makes a pickup with a trigger box and a hidden burst as its child; the burst starts inactive
  // so that a test can tell from activeSelf whether the pickup was collected. The frame at the end
  // lets the pickup start, and that is when it reads its stored count, so the moment of this call
  // matters.
  template <class Pickup>
  Pickup* AddPickup(Vector3 at) {
    engine::GameObject* object = world().CreateGameObject("Pickup");
    object->transform()->SetPosition(at);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({1.f, 2.f, 1.f});
    auto* pickup = object->AddComponent<Pickup>();
    engine::GameObject* effect = world().CreateGameObject("Burst", object->transform());
    effect->SetActive(false);
    pickup->particle = effect;
    Frames(1);
    return pickup;
  }
  // Both keys go down before the same frame, so the vehicle sees them together. They are released
  // after it, without another frame, so the release takes effect in the next frame the test runs.
  void Press(engine::KeyCode first, engine::KeyCode second = engine::KeyCode::None) {
    auto& input = world().System<engine::InputSystem>();
    input.InjectKey(first, true);
    if (second != engine::KeyCode::None) input.InjectKey(second, true);
    Frames(1);
    input.InjectKey(first, false);
    if (second != engine::KeyCode::None) input.InjectKey(second, false);
  }
  void ClickCentre() {
    auto& input = world().System<engine::InputSystem>();
    // Taken from the current screen size, so the click hits the middle whatever size the test runs
    // with.
    const engine::Vector2 centre{engine::Screen::width() / 2.f, engine::Screen::height() / 2.f};
    input.InjectMouseMove(centre);
    input.InjectPointerDown(centre);
    Frames(1);
    input.InjectPointerUp(centre);
  }
  // Drives the vehicle's body through a point by moving it there and stepping the physics.
  void DriveThrough(Vector3 point) {
    // Three frames at the point give the physics time to report the contact. A stay of that length
    // still counts as one collection.
    vehicle->transform()->SetPosition(point);
    Frames(3);
    // The vehicle must leave the box, or the next pass would find it already inside and there
    // would be no new entry to count. The way out is 20 units along x, so pickups should not stand
    // there at the same z.
    vehicle->transform()->SetPosition({point.x + 20.f, point.y, point.z});
    Frames(3);
  }
  // Compares exactly, without a tolerance, because a finished travel lands on the target's x and z
  // themselves. Height is left out.
  bool Arrived() const {
    const Vector3 p = vehicle->transform()->position();
    return p.x == vehicle->target().x && p.z == vehicle->target().z;
  }

  Vehicle* vehicle = nullptr;
  engine::Text* coinText = nullptr;
  engine::Text* diamondText = nullptr;
};

// The starting car has speed 1, while the car picked with key 1 has speed 3, so the speed shows
// that no key was involved. With the target equal to the start position there is nowhere to go and
// the vehicle is at rest.
TEST_F(SampleVehicleTest, StartsAsASlowCarAtRestShowingTheStoredCounts) {
  SaveLoadController::SetInt("coins", 7);
  SaveLoadController::SetInt("diamonds", 2);
  Build();
  auto* car = dynamic_cast<Car*>(vehicle->currentStrategy());
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->speed, 1.f);
  EXPECT_EQ(car->turnSpeed, 1.f);
  EXPECT_FALSE(vehicle->isMoving());
  EXPECT_EQ(vehicle->target(), (Vector3{3.f, 0.f, 4.f}));
  EXPECT_EQ(coinText->text(), "7");
  EXPECT_EQ(diamondText->text(), "2");
}

TEST_F(SampleVehicleTest, EachDigitKeyPicksItsKindAndTheFirstKeyInOrderWins) {
  Build();
  struct Row {
    engine::KeyCode key;
    float speed;
  };
  // Key 1 comes last, so the loop ends with a car.
  for (const Row& row : {Row{engine::KeyCode::Alpha2, 10.f}, Row{engine::KeyCode::Alpha3, 5.f},
                         Row{engine::KeyCode::Alpha4, 1.f}, Row{engine::KeyCode::Alpha1, 3.f}}) {
    Press(row.key);
    ASSERT_NE(vehicle->currentStrategy(), nullptr);
  }
  EXPECT_NE(dynamic_cast<Car*>(vehicle->currentStrategy()), nullptr);
  // Key 3 is injected before key 1, yet the car is expected: the order in which the vehicle checks
  // the keys decides, not the order of the presses.
  Press(engine::KeyCode::Alpha3, engine::KeyCode::Alpha1);
  auto* car = dynamic_cast<Car*>(vehicle->currentStrategy());
  ASSERT_NE(car, nullptr) << "1 and 3 in one frame: the car";
  EXPECT_EQ(car->speed, 3.f);
}

TEST_F(SampleVehicleTest, AClickSendsTheVehicleToTheGroundPointAndTheTravelEndsOnArrival) {
  Build();
  ClickCentre();
  EXPECT_TRUE(vehicle->isMoving());
  // The click lands at the origin, 5 units from the start at (3, 0, 4), so the travel is long
  // enough to change the kind on the way.
  EXPECT_NEAR(vehicle->target().x, 0.f, 1e-3f);
  EXPECT_NEAR(vehicle->target().z, 0.f, 1e-3f);
  Press(engine::KeyCode::Alpha2);  // a drone finishes the same travel, faster
  EXPECT_TRUE(vehicle->isMoving());
  // The bound turns a travel that never ends into a failed check below instead of a test that
  // hangs.
  for (int i = 0; i < 2000 && vehicle->isMoving(); ++i) Frames(1);
  EXPECT_FALSE(vehicle->isMoving());
  EXPECT_TRUE(Arrived());
}

// Registers "Car" and "Ship" for the rest of the test program (templates are process-wide).
TEST_F(SampleVehicleTest, ModelsAreShownAsChildrenAndReplacedWithTheKind) {
  // The builders do nothing, because the test needs only that a template of that name exists; an
  // empty object serves as the model.
  for (const char* name : {"Car", "Ship"}) engine::AssetDatabase::RegisterTemplate(name, [](engine::GameObject&) {});
  Build();
  engine::GameObject* carModel = vehicle->modelInstance();
  ASSERT_NE(carModel, nullptr);
  EXPECT_EQ(carModel->transform()->parent(), vehicle->transform());
  Press(engine::KeyCode::Alpha4);
  Frames(1);
  ASSERT_NE(vehicle->modelInstance(), nullptr);
  // The old model may already be destroyed here, so carModel is compared as an address and not
  // followed.
  EXPECT_NE(vehicle->modelInstance(), carModel);
  Press(engine::KeyCode::Alpha2);  // no drone model: the drone moves without one
  EXPECT_EQ(vehicle->modelInstance(), nullptr);
  EXPECT_NE(dynamic_cast<Drone*>(vehicle->currentStrategy()), nullptr);
}

TEST_F(SampleVehicleTest, CoinsAndDiamondsAreCountedInTheSettingsStoreAndShown) {
  // Starts well away from both pickups, so that nothing is collected before the drives begin.
  Build({30.f, 0.f, 30.f});
  auto* coin = AddPickup<SampleCoin>({0.f, 0.f, 10.f});
  auto* diamond = AddPickup<SampleDiamond>({0.f, 0.f, -10.f});
  // Drops whatever building the scene may have logged, because the whole log is compared below.
  log().Clear();
  DriveThrough({0.f, 0.f, 10.f});
  DriveThrough({0.f, 0.f, 10.f});
  DriveThrough({0.f, 0.f, -10.f});
  // The default of -1 tells a count that was never stored from a stored 0.
  EXPECT_EQ(SaveLoadController::GetInt("coins", -1), 2);
  EXPECT_EQ(SaveLoadController::GetInt("diamonds", -1), 1);
  EXPECT_EQ(coinText->text(), "2");
  EXPECT_EQ(diamondText->text(), "1");
  EXPECT_TRUE(coin->particle.get()->activeSelf());
  std::vector<std::string> texts;
  for (const engine::LogLine& line : log().Lines()) texts.push_back(line.text);
  // A coin logs two lines for each collection and a diamond three, with the animation between the
  // others. The coin appears twice because it stays in place after being collected and can be
  // driven through again.
  EXPECT_EQ(texts, (std::vector<std::string>{"SampleCoin collected", "SampleCoin sound", "SampleCoin collected",
                                             "SampleCoin sound", "SampleDiamond collected", "SampleDiamond animation",
                                             "SampleDiamond sound"}));
  (void)diamond;
}

// Each pickup adds to its own copy of the count and stores the result, so two pickups do not add
// up. Both read 0 at the start: the first stores 1, then the second stores its own 0 + 1, which is
// 1 again.
TEST_F(SampleVehicleTest, EachPickupCountsFromWhatItReadAtItsStart) {
  Build({30.f, 0.f, 30.f});
  auto* first = AddPickup<SampleCoin>({0.f, 0.f, 10.f});
  auto* second = AddPickup<SampleCoin>({10.f, 0.f, -10.f});
  DriveThrough(first->transform()->position());
  DriveThrough(second->transform()->position());
  EXPECT_EQ(SaveLoadController::GetInt("coins", -1), 1) << "both started from a stored 0";
  EXPECT_EQ(coinText->text(), "1");
  // The first coin stood at 1 after its first pass, so four more bring it to 5, whatever the
  // second coin has stored in between.
  for (int i = 0; i < 4; ++i) DriveThrough(first->transform()->position());
  EXPECT_EQ(first->coinCount, 5);
  // The reset sets the labels to 0 but leaves the coin's own count at 5, so the next pass stores
  // and shows 6, not 1.
  vehicle->ResetCounters();
  EXPECT_EQ(coinText->text(), "0");
  EXPECT_EQ(diamondText->text(), "0");
  DriveThrough(first->transform()->position());
  EXPECT_EQ(SaveLoadController::GetInt("coins", -1), 6);
  EXPECT_EQ(coinText->text(), "6");
}

TEST_F(SampleVehicleTest, ABoosterLogsItsStepsAndAnythingButTheVehicleIsIgnored) {
  Build({30.f, 0.f, 30.f});
  auto* booster = AddPickup<Booster>({0.f, 0.f, 10.f});
  engine::GameObject* stranger = world().CreateGameObject("Stranger");
  // The stranger has a kinematic body and a collider just like the vehicle, so its contact is a
  // real one and it must be the pickup that turns it away.
  stranger->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  stranger->AddComponent<engine::BoxCollider>();
  stranger->transform()->SetPosition({0.f, 0.f, 10.f});
  Frames(3);
  EXPECT_TRUE(log().Lines().empty());
  EXPECT_FALSE(booster->particle.get()->activeSelf());
  // Moved off before the drive, so that the lines checked below can only come from the vehicle's
  // pass.
  stranger->transform()->SetPosition({50.f, 0.f, 50.f});
  DriveThrough({0.f, 0.f, 10.f});
  std::vector<std::string> texts;
  for (const engine::LogLine& line : log().Lines()) texts.push_back(line.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Booster collected", "Booster sound"}));
}

}  // namespace
}  // namespace crag::samples
