// A vehicle that comes down on its roof puts the driver's head on the ground (which ends the run), on the flat and
// on a slope, and a body resting on the ground, on its tail or its roof, is not in the air: on every vehicle,
// dropped in each wrecked pose and left to settle.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/levels/Character.h"
#include "game/vehicle/AirTimeFlipBonus.h"
#include "tests/game/vehicle/VehicleTestKit.h"

namespace crag::testing {
namespace {

constexpr float kFlatZ = 150.f;  // well inside the long flat after the drop
constexpr float kLift = 2.5f;     // dropped from this high above the wheels' reach

class WreckTest : public VehicleTest {
 protected:
  struct Watch {
    carController* car = nullptr;
    Character* head = nullptr;
    AirTimeFlipBonus* bonus = nullptr;
  };

  // The vehicle dropped from a little height, turned by `pitch` degrees about its side axis (180: wheels up), with
  // the driver-down check on its head and its bonuses, as a run has them.
  Watch DropWreck(const VehicleBlueprint& blueprint, float pitch, float z = kFlatZ) {
    carController* car = Spawn(blueprint.templateName, z, kLift);
    engine::Transform* root = car->transform();
    root->SetRotation(engine::Quaternion::Euler(pitch, 0.f, 0.f));
    Watch watch;
    watch.car = car;
    engine::Transform* driver = root->Find("Driver");
    engine::Transform* head = driver ? driver->Find("Head") : nullptr;
    if (head) {
      watch.head = head->gameObject()->AddComponent<Character>();
      watch.head->character = driver;
      watch.head->collider = head->gameObject()->GetComponent<engine::Collider>();
    }
    watch.bonus = root->gameObject()->AddComponent<AirTimeFlipBonus>();
    car->hasLanded = true;  // air time counts from the first landing; these wrecks never land on their wheels
    return watch;
  }
};

TEST_F(WreckTest, OnItsRoofTheDriversHeadMeetsTheGroundOnEveryVehicle) {
  BuildTrack();
  struct Landing {
    float z;
    float pitch;
  };
  // On the flat, square and tipped either way; on the climb, square to the slope and level, facing up the hill (a
  // roof on a slope may slide or roll down it, and must still bring the head down).
  const float slope = 15.f;
  const float climbZ = 0.5f * (kClimbStart + kClimbEnd);
  const Landing landings[] = {{kFlatZ, 180.f}, {kFlatZ, 150.f}, {kFlatZ, 210.f},
                              {climbZ, 180.f - slope}, {climbZ, 180.f}, {climbZ, 180.f + slope}};
  for (const VehicleBlueprint& blueprint : VehicleBlueprints()) {
    for (const Landing& landing : landings) {
      const float pitch = landing.pitch;
      SCOPED_TRACE(blueprint.templateName + " turned " + std::to_string(static_cast<int>(pitch)) + " at z " +
                   std::to_string(static_cast<int>(landing.z)));
      Watch wreck = DropWreck(blueprint, pitch, landing.z);
      ASSERT_NE(wreck.head, nullptr);
      bool headDown = false;
      for (int step = 0; step < 250 && !headDown; ++step) {
        Steps(1);
        headDown = wreck.head->IsColliding();
      }
      EXPECT_TRUE(headDown) << "the wreck rests at height " << wreck.car->transform()->position().y;
      world().Destroy(wreck.car->gameObject());
      Steps(1);
    }
  }
}

TEST_F(WreckTest, AVehicleRestingOnTheGroundEarnsNoAirTime) {
  BuildTrack();
  for (const VehicleBlueprint& blueprint : VehicleBlueprints()) {
    // Wheels up, on its body alone; stood on its tail or its nose, on one end's wheels and the body.
    for (const float pitch : {180.f, -80.f, 80.f}) {
      SCOPED_TRACE(blueprint.templateName + " turned " + std::to_string(static_cast<int>(pitch)));
      Watch wreck = DropWreck(blueprint, pitch);
      Steps(250);  // down from the drop, toppled, bounced and settled
      float longest = 0.f;
      for (int step = 0; step < 100; ++step) {
        Steps(1);
        longest = std::max(longest, wreck.bonus->airTime);
      }
      EXPECT_EQ(longest, 0.f) << "at rest, with " << Touching(*wreck.car) << " wheels down";
      if (pitch == 180.f) {
        EXPECT_TRUE(wreck.bonus->BodyTouchesGround());
      }
      world().Destroy(wreck.car->gameObject());
      Steps(1);
    }
  }
}

}  // namespace
}  // namespace crag::testing
