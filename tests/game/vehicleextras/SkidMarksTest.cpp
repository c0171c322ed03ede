/*
 * Builds a car with one wheel by hand and checks the particles that SkidMarks makes and steers for
 * it. On waking, the component creates the dirt emitter of the selected stage and an idle impact
 * burst, and works out from the wheel's position whether it is a front wheel and which side it is
 * on. After that each frame turns ground contact, motor torque, brake and speed into emission,
 * rate and spray angle, and sets the wheel's skipping flag. Stage, dirt rows and references must
 * therefore be in place before the marks object is activated.
 */
#include "game/vehicle/SkidMarks.h"

#include <memory>

#include <ostream>

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/flow/ThemeController.h"
#include "game/vehicle/CarConfigSO.h"
#include "game/vehicle/WheelController.h"
#include "game/vehicle/carController.h"
#include "tests/game/vehicleextras/RunExtrasFixture.h"

namespace crag {
namespace {

class SkidMarksTest : public testing::RunExtrasFixture {
 protected:
  void SetUp() override {
    themes = world().CreateGameObject("ThemeController")->AddComponent<ThemeController>();
    for (const char* name : {"Dirt A", "Dirt B"}) {
      // Each template is an empty object with a world-space particle system, so a test can tell
      // which row was used from the name of the clone alone.
      engine::AssetDatabase::RegisterTemplate(name, [](engine::GameObject& root) {
        root.AddComponent<engine::ParticleSystem>()->main.simulationSpace = engine::ParticleSimulationSpace::World;
      });
    }
    list = std::make_unique<SkidMarksSO>();
    list->skidMarks = {{"Default", "Dirt A"}, {"Desert", "Dirt B"}};
    stats = std::make_unique<CarConfigSO>();
    // The asset is built in code, so OnEnable is called by hand before its data is used.
    stats->OnEnable();
    stats->data->SetMaxSpeed(100.f);
    // 0.7 is the front wheels' share of the drive, which leaves 0.3 for the rear; the expected
    // rates below are scaled by these shares.
    stats->data->SetDriveBalance(0.7f);

    engine::GameObject* vehicle = world().CreateGameObject("Vehicle");
    // The object stays inactive until config is set, so the controller does not wake without it.
    vehicle->SetActive(false);
    car = vehicle->AddComponent<carController>();
    car->config = stats.get();
    vehicle->SetActive(true);

    road = world().CreateGameObject("Road");
    // Road and field have the same kind of collider and differ only in this tag, which decides
    // whether a driven wheel throws dirt.
    road->SetTag("Road");
    roadCollider = road->AddComponent<engine::BoxCollider>();
    engine::GameObject* field = world().CreateGameObject("Field");
    fieldCollider = field->AddComponent<engine::BoxCollider>();
  }

  // A wheel (sphere of radius 0.4) at local z, with its skid marks two levels below it on the side `x`.
  SkidMarks* MakeWheel(float z, float x = 0.6f) {
    engine::GameObject* wheelObject = world().CreateGameObject("Wheel", car->transform());
    wheelObject->transform()->SetLocalPosition({0.f, -0.3f, z});
    wheelObject->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
    // The fixture remembers just the latest wheel, and OnGround and the torque calls act on that
    // one, so MakeWheel has to come first.
    wheel = wheelObject->AddComponent<WheelController>();
    engine::GameObject* holder = world().CreateGameObject("Holder", wheelObject->transform());
    holder->transform()->SetLocalPosition({x, 0.f, 0.f});
    engine::GameObject* marksObject = world().CreateGameObject("SkidMarks", holder->transform());
    // Waking reads the wheel, the car and the dirt list, so the object is switched on only after
    // all of them are assigned.
    marksObject->SetActive(false);
    auto* marks = marksObject->AddComponent<SkidMarks>();
    marks->wheelController = wheel;
    marks->carController = car;
    marks->dirt = marksObject->transform();
    marks->config = list.get();
    marksObject->SetActive(true);
    return marks;
  }

  void OnGround(engine::Collider* ground) {
    // Flag and collider are set together, so that a null ground means a wheel in the air with no
    // collider left over from before.
    wheel->hasHit = ground != nullptr;
    wheel->wheelHit.collider = ground;
  }

  ThemeController* themes = nullptr;
  std::unique_ptr<SkidMarksSO> list;
  std::unique_ptr<CarConfigSO> stats;
  carController* car = nullptr;
  WheelController* wheel = nullptr;
  engine::GameObject* road = nullptr;
  engine::BoxCollider* roadCollider = nullptr;
  engine::BoxCollider* fieldCollider = nullptr;
};

TEST_F(SkidMarksTest, WakingMakesTheStagesDirtAndAnImpactBurstAtTheTyresBottom) {
  // Set before the wheel is made, because the dirt is chosen at the moment of waking.
  themes->SetSelectedStageIndex(1);
  SkidMarks* marks = MakeWheel(1.2f);
  // ASSERT stops the test here if an emitter is absent, since the lines below dereference both.
  ASSERT_TRUE(marks->dirtParticles);
  ASSERT_TRUE(marks->impactParticles);
  EXPECT_EQ(marks->dirtParticles->gameObject()->name(), "Dirt B(Clone)");
  EXPECT_TRUE(marks->isFrontWheel);
  // The tyre's radius is 0.4, so the marks sit 0.03 above its lowest point, at -0.37.
  EXPECT_NEAR(marks->transform()->localPosition().y, -0.4f + 0.03f, 1e-6f);
  const engine::ParticleSystem& impact = *marks->impactParticles;
  EXPECT_FALSE(impact.isPlaying());
  EXPECT_FALSE(impact.main.looping);
  EXPECT_FLOAT_EQ(impact.emission.rateOverTimeMultiplier, 2.f);
  EXPECT_FLOAT_EQ(impact.inheritVelocity.curveMultiplier, 0.4f);
  EXPECT_NEAR(impact.transform()->localEulerAngles().z, 330.f, 1e-3f);  // right side: -30
  marks->OnImpact();
  EXPECT_TRUE(marks->impactParticles->isPlaying());
}

TEST_F(SkidMarksTest, AStageWithoutItsOwnDirtTakesTheLastRow) {
  themes->SetSelectedStageIndex(3);
  SkidMarks* marks = MakeWheel(-1.2f, -0.6f);
  ASSERT_TRUE(marks->dirtParticles);
  EXPECT_EQ(marks->dirtParticles->gameObject()->name(), "Dirt B(Clone)");
  EXPECT_FALSE(marks->isFrontWheel);
  EXPECT_NEAR(marks->impactParticles->transform()->localEulerAngles().z, 30.f, 1e-3f);  // left side
}

struct DirtCase {
  const char* name;
  bool onRoad;
  float motorTorque;
  bool braking;
  float speed;          // local velocity z
  bool expectDirt;
  // Without the brake the full rate falls in a straight line from 24 at standstill to 12 at the
  // top speed of 100, by the size of the speed and not its sign: reversing at 50 gives 18, times
  // 0.3 makes 5.4.
  float expectedRate;   // for the rear wheel: share 1 - 0.7
  bool expectForward;   // dirt sprayed ahead
};

void PrintTo(const DirtCase& c, std::ostream* os) { *os << c.name; }

class SkidMarksDirtTest : public SkidMarksTest, public ::testing::WithParamInterface<DirtCase> {};

TEST_P(SkidMarksDirtTest, DirtFollowsGroundDriveAndBrake) {
  const DirtCase c = GetParam();
  SkidMarks* marks = MakeWheel(-1.2f);
  // Braking leaves the rate alone, so a value that the drive formula gives in none of the cases
  // shows that it was not rewritten.
  marks->dirtParticles->emission.rateOverTimeMultiplier = 5.f;  // what braking keeps
  OnGround(c.onRoad ? static_cast<engine::Collider*>(roadCollider) : fieldCollider);
  wheel->SetMotorTorque(c.motorTorque);
  car->isBraking = c.braking;
  car->carVelocity = {0.f, 0.f, c.speed};
  Frames(1);
  const engine::ParticleSystem& dirt = *marks->dirtParticles;
  EXPECT_EQ(dirt.emission.enabled, c.expectDirt) << c.name;
  EXPECT_EQ(wheel->skipping, c.expectDirt) << c.name;
  if (c.expectDirt) {
    EXPECT_NEAR(dirt.emission.rateOverTimeMultiplier, c.expectedRate, 1e-4f) << c.name;
    // Gas gives a pitch of 330 and reverse drive 30. The brake works against the motion: 30 when
    // rolling forward, 330 when rolling back. Euler angles are read back from 0 to 360, so 330
    // stands for -30.
    const float pitch = dirt.transform()->localEulerAngles().x;
    EXPECT_NEAR(pitch, c.expectForward ? 330.f : 30.f, 1e-3f) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkidMarksDirtTest,
    ::testing::Values(DirtCase{"gas from standstill", true, 500.f, false, 0.f, true, 24.f * 0.3f, true},
                      DirtCase{"gas at top speed", true, 500.f, false, 100.f, true, 12.f * 0.3f, true},
                      DirtCase{"reversing", true, -500.f, false, -50.f, true, 18.f * 0.3f, false},
                      DirtCase{"braking forward", true, 0.f, true, 30.f, true, 5.f, false},
                      DirtCase{"braking in reverse", true, 0.f, true, -30.f, true, 5.f, true},
                      DirtCase{"idle on the road", true, 0.f, false, 10.f, false, 0.f, false},
                      DirtCase{"gas off the road", false, 500.f, false, 0.f, false, 0.f, false}));

TEST_F(SkidMarksTest, AWheelInTheAirThrowsNoDirt) {
  SkidMarks* marks = MakeWheel(1.2f);
  OnGround(nullptr);
  wheel->SetMotorTorque(500.f);
  Frames(1);
  EXPECT_FALSE(marks->dirtParticles->emission.enabled);
  EXPECT_FALSE(wheel->skipping);
}

TEST_F(SkidMarksTest, TheFrontWheelThrowsItsShareOfTheDrive) {
  SkidMarks* marks = MakeWheel(1.2f);
  OnGround(roadCollider);
  wheel->SetMotorTorque(500.f);
  Frames(1);
  EXPECT_NEAR(marks->dirtParticles->emission.rateOverTimeMultiplier, 24.f * 0.7f, 1e-4f);
  // The start speed gets the same value as the rate, 16.8 here, so a wheel with more of the drive
  // throws its dirt faster as well as thicker.
  EXPECT_NEAR(marks->dirtParticles->main.startSpeedMultiplier, 24.f * 0.7f, 1e-4f);
}

TEST_F(SkidMarksTest, WithoutDirtRowsTheWheelWarnsAndStaysClean) {
  // Cleared before the wheel wakes, so there is no last row to fall back on.
  list->skidMarks.clear();
  SkidMarks* marks = MakeWheel(1.2f);
  EXPECT_FALSE(marks->dirtParticles);
  EXPECT_TRUE(log().Contains("No dirt for stage"));
  OnGround(roadCollider);
  wheel->SetMotorTorque(500.f);
  Frames(1);  // no emitter: nothing breaks, the flag still follows the ground
  EXPECT_TRUE(wheel->skipping);
}

}  // namespace
}  // namespace crag
