// The vehicle's own gravity on a body, and the live statistics it follows.

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/GravityCustom.h"
#include "game/vehicle/carController.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {
namespace {

// Checks a body's fall against the gravity and top speed in a vehicle's live statistics. The
// fixture puts one row in a config asset and gives that config to the vehicle controller beside
// the gravity component. Tests compare velocities over a known number of 0.02 s frames, then edit
// the live record or rebuild it from the rows.
class GravityCustomTest : public EngineTest {
 protected:
  GravityCustomTest() { clock().SetFrameSeconds(0.02f); }

  void SetUp() override {
    auto asset = std::make_unique<CarConfigSO>();
    CarStatsVO row;
    row.SetGravity(-20.f);
    row.SetMaxSpeed(30.f);
    row.SetDrag(0.f);
    asset->SetRows({row});
    config = engine::AssetDatabase::AddConfig("car_gravity", std::move(asset));
    engine::GameObject* go = world().CreateGameObject("Body");
    go->SetActive(false);
    body = go->AddComponent<engine::Rigidbody>();
    go->AddComponent<carController>()->config = config;
    go->AddComponent<GravityCustom>();
    go->SetActive(true);
  }

  CarConfigSO* config = nullptr;
  engine::Rigidbody* body = nullptr;
};

TEST_F(GravityCustomTest, ItPullsWithTheStatisticsGravityUntilTheFallReachesTopSpeed) {
  // Startup frames run before the baseline is taken, so the difference covers ten frames of steady
  // pull.
  Frames(2);
  EXPECT_FALSE(body->useGravity());
  const float v0 = body->velocity().y;
  Frames(10);
  // Ten frames make 0.2 s, so a gravity of -20 changes the velocity by -4.
  EXPECT_NEAR(body->velocity().y - v0, -20.f * 0.2f, 1e-3f);
  Frames(200);
  // The last pull may start just short of 30 and overshoot by one frame's worth, 20 * 0.02 = 0.4.
  EXPECT_GE(body->velocity().y, -30.f - 20.f * 0.02f - 1e-3f) << "no pull past the top speed";
  EXPECT_LE(body->velocity().y, -30.f + 1e-3f);
}

TEST_F(GravityCustomTest, ItFollowsAChangedValueAndANewlyBuiltRecord) {
  Frames(2);
  config->data->SetGravity(-5.f);
  float v0 = body->velocity().y;
  Frames(10);
  EXPECT_NEAR(body->velocity().y - v0, -5.f * 0.2f, 1e-3f);

  // This edits the row the rebuild reads, whereas the change above went straight to the live
  // record.
  config->carStatsVOs[0].SetGravity(-10.f);
  config->BuildStatsFromUpgrades({});  // a new live record, as every vehicle made does
  Frames(1);
  v0 = body->velocity().y;
  Frames(10);
  EXPECT_NEAR(body->velocity().y - v0, -10.f * 0.2f, 1e-3f);
}

}  // namespace
}  // namespace crag::testing
