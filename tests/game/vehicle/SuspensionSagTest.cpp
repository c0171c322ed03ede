// Every shipped vehicle at rest on flat track: its springs carry the body's weight at their static deflection,
// whatever their dampers, and no wheel is pushed up to the end of its travel.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/physics/ConfigurableJoint.h"
#include "game/vehicle/CarConfigSO.h"
#include "tests/game/vehicle/VehicleTestKit.h"

namespace crag::testing {
namespace {

class SuspensionSagTest : public VehicleTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(SuspensionSagTest, SpringsCarryTheWeightAtTheirStaticDeflection) {
  BuildTrack();
  carController* car = Spawn(GetParam(), -15.f);
  Steps(150);
  const CarStatsVO& stats = *car->config->data;
  const float weight = Body(*car).mass() * -stats.Gravity();
  float carried = 0.f;
  for (const auto& wheel : car->wheelControllers) {
    const engine::ConfigurableJoint& joint = *wheel->configurableJoint;
    const float rise = joint.CurrentPosition().y;  // the wheel up the body from full droop
    const float travel = joint.linearLimit().limit;
    EXPECT_GT(rise, 0.f) << wheel->gameObject()->name() << " is loaded";
    EXPECT_LT(rise, 0.8f * travel) << wheel->gameObject()->name() << " keeps travel in hand";
    carried += joint.yDrive().positionSpring * rise;
  }
  EXPECT_NEAR(carried, weight, 0.02f * weight) << "the springs' pull (N) against the body's weight";
}

INSTANTIATE_TEST_SUITE_P(Vehicles, SuspensionSagTest,
                         ::testing::Values(BikeTemplate, JeepTemplate, TruckTemplate, RacerTemplate),
                         [](const ::testing::TestParamInfo<std::string_view>& param) {
                           return std::string(param.param.substr(param.param.find('_') + 1));
                         });

}  // namespace
}  // namespace crag::testing
