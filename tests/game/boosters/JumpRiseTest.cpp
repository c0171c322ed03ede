// The jump on flat ground, for every vehicle as it is built for the game: the body rises clearly off the ground,
// keeps its nose up only a little, and lands back on its wheels.

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "content/vehicles/VehicleTemplates.h"
#include "tests/game/boosters/BoosterFixture.h"

namespace crag::testing {
namespace {

using engine::Vector3;

constexpr int kFrames = 200;  // 4 s: up, down and settled

// Degrees between the body's up and the world's.
float Tilt(const engine::Rigidbody& body) { return Vector3::Angle(body.rotation() * Vector3::up(), Vector3::up()); }

class JumpRiseTest : public BoosterFixture, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(JumpRiseTest, LiftsTheBodyClearAndLandsUpright) {
  SpawnVehicle(0.f, GetParam());
  const float restY = Body().position().y;
  ASSERT_TRUE(vehicle->grounded);
  CarSpecialMoves::Of(vehicle)->Jump();
  float highest = restY, steepest = 0.f;
  int airborne = 0;
  for (int i = 0; i < kFrames; ++i) {
    Frames(1);
    highest = std::max(highest, Body().position().y);
    steepest = std::max(steepest, Tilt(Body()));
    airborne += vehicle->grounded ? 0 : 1;
  }
  EXPECT_GE(highest - restY, 1.5f) << "the body rises clearly";
  EXPECT_LE(highest - restY, 3.f) << "and not out of sight";
  EXPECT_GE(airborne, 25) << "frames with the wheels off the ground";
  EXPECT_LT(steepest, 45.f) << "degrees of tilt at most: the nose comes up, the vehicle does not flip";
  EXPECT_TRUE(vehicle->grounded) << "back on the ground";
  EXPECT_LT(Tilt(Body()), 10.f) << "on its wheels";
}

INSTANTIATE_TEST_SUITE_P(Vehicles, JumpRiseTest,
                         ::testing::Values(BikeTemplate, JeepTemplate, TruckTemplate, RacerTemplate),
                         [](const ::testing::TestParamInfo<std::string_view>& param) {
                           return std::string(param.param.substr(param.param.find('_') + 1));
                         });

}  // namespace
}  // namespace crag::testing
