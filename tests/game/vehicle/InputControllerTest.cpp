// The lean torque the pedals ask for, and the pedals themselves (touch and keyboard).

#include <string>

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/CragController.h"
#include "game/vehicle/ITutorialInput.h"
#include "game/vehicle/InputController.h"
#include "game/vehicle/InputPedalButton.h"
#include "game/vehicle/PedalKeyboardInput.h"
#include "game/vehicle/carController.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {
namespace {

using engine::Vector3;

// Turns pedal input into a drive value on the vehicle and a lean torque on its body, and checks
// both ends. A press, a key or the tutorial sets the state of a pedal, which passes its value to
// the vehicle and its direction to the lean controller on the next step. The lean controller
// scales the configured torque by spin and air multiplier and hands it to the constant force. The
// fixtures share one config and one tutorial stub, whose flags the tests flip by hand.
class TestTutorial final : public engine::Behaviour, public ITutorialInput {
 public:
  [[nodiscard]] bool gasInput() const override { return gas; }
  [[nodiscard]] bool brakeInput() const override { return brake; }
  [[nodiscard]] bool rotationPart() const override { return rotation; }
  bool gas = false, brake = false, rotation = false;
};

class LeanTest : public EngineTest {
 protected:
  // Builds the vehicle while its object is inactive, so config, curve and neighbouring components
  // are in place when it wakes. The tutorial is created first and therefore exists by then. The
  // closing frame lets the components start before a test touches them.
  void SetUp() override {
    auto asset = std::make_unique<CarConfigSO>();
    CarStatsVO row;
    row.SetForwardTorque(50.f);
    row.SetReverseTorque(40.f);
    row.SetMaxAngularVelocity(2.f);
    asset->SetRows({row});
    config = engine::AssetDatabase::AddConfig("car_lean", std::move(asset));
    tutorial = world().CreateGameObject("Tutorial")->AddComponent<TestTutorial>();
    engine::GameObject* go = world().CreateGameObject("Vehicle");
    go->SetActive(false);
    // Without gravity the body's motion comes from the lean torque alone.
    go->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    car = go->AddComponent<carController>();
    car->config = config;
    lean = go->AddComponent<InputController>();
    lean->config = config;
    // The curve falls from full torque at no spin to half torque at the spin limit.
    lean->curve = engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.5f);
    go->AddComponent<engine::ConstantForce>();
    go->SetActive(true);
    Frames(1);  // start
  }

  CarConfigSO* config = nullptr;
  TestTutorial* tutorial = nullptr;
  carController* car = nullptr;
  InputController* lean = nullptr;
};

struct LeanCase {
  const char* name;
  int direction;
  float spinX;
  float air;
  float expectedX;
};

class LeanTableTest : public LeanTest, public ::testing::WithParamInterface<LeanCase> {};

// Gas gives a negative x torque and brake a positive one. Spin in the direction of the lean
// weakens the torque along the curve and cuts it to zero at the limit of 2, while spin against the
// lean leaves it whole. The air multiplier scales the result.
TEST_P(LeanTableTest, GasLeansBackBrakeLeansForwardUntilTheSpinLimit) {
  const LeanCase c = GetParam();
  car->airMultiplier = c.air;
  lean->ApplyTorque(c.direction);
  EXPECT_FLOAT_EQ(lean->LeanTorque({c.spinX, 0.f, 0.f}).x, c.expectedX);
}

// For GasWithTheSpin, a spin of 1 is half the limit of 2, the curve gives 0.75 there, and 50 *
// 0.75 = 37.5. BrakeWithTheSpin works the same way from 40 and gives 30. BrakeInTheAir spins
// against its lean, so it keeps the full 40 * 10 = 400.
INSTANTIATE_TEST_SUITE_P(
    Spins, LeanTableTest,
    ::testing::Values(LeanCase{"GasAtRest", 1, 0.f, 1.f, -50.f}, LeanCase{"GasWithTheSpin", 1, -1.f, 1.f, -37.5f},
                      LeanCase{"GasAtTheLimit", 1, -2.f, 1.f, 0.f}, LeanCase{"GasAgainstTheSpin", 1, 1.5f, 1.f, -50.f},
                      LeanCase{"BrakeWithTheSpin", -1, 1.f, 1.f, 30.f}, LeanCase{"BrakeAtTheLimit", -1, 2.f, 1.f, 0.f},
                      LeanCase{"NoLean", 0, 0.f, 1.f, 0.f}, LeanCase{"GasInTheAir", 1, 0.f, 10.f, -500.f},
                      LeanCase{"BrakeInTheAir", -1, -1.f, 10.f, 400.f}),
    [](const ::testing::TestParamInfo<LeanCase>& p) { return std::string(p.param.name); });

TEST_F(LeanTest, AnUnknownDirectionChangesNothing) {
  lean->ApplyTorque(1);
  // Valid directions are 1, 0 and -1; with any other number the earlier lean stays in force rather
  // than being cleared.
  lean->ApplyTorque(7);
  EXPECT_TRUE(lean->gasLean);
  EXPECT_FALSE(lean->brakeLean);
}

TEST_F(LeanTest, TheTutorialsLeanLessonIgnoresCurveAndLimit) {
  tutorial->rotation = true;
  car->airMultiplier = 10.f;
  lean->ApplyTorque(1);
  // A spin of 5 is well past the limit of 2 and would normally give zero. The lesson uses its own
  // factors instead, 2.5 for gas and 2 for brake: 50 * 10 * 2.5 = 1250 and 40 * 10 * 2 = 800.
  EXPECT_FLOAT_EQ(lean->LeanTorque({-5.f, 0.f, 0.f}).x, -50.f * 10.f * 2.5f);
  lean->ApplyTorque(-1);
  EXPECT_FLOAT_EQ(lean->LeanTorque({5.f, 0.f, 0.f}).x, 40.f * 10.f * 2.f);
}

TEST_F(LeanTest, TheTorqueReachesTheConstantForceEveryStep) {
  lean->ApplyTorque(-1);
  Frames(2);
  // The tolerance leaves room for the curve, which trims the 40 slightly once the body has begun
  // to spin.
  EXPECT_NEAR(car->GetComponent<engine::ConstantForce>()->relativeTorque().x, 40.f, 0.5f);
  EXPECT_GT(car->GetComponent<engine::Rigidbody>()->angularVelocity().x, 0.f) << "it turned the body nose down";
}

// ---- pedals -------------------------------------------------------------------------------------------------------

class PedalTest : public LeanTest {
 protected:
  // Makes a pedal with its value and direction set before it wakes. The sign of the value also
  // picks the object's name.
  InputPedalButton* Pedal(float value, int torque) {
    engine::GameObject* go = world().CreateGameObject(value > 0.f ? "Gas" : "Brake");
    go->SetActive(false);
    auto* pedal = go->AddComponent<InputPedalButton>();
    pedal->_inputValue = value;
    pedal->_inputTorque = torque;
    go->SetActive(true);
    return pedal;
  }
  void Step() { Frames(1); }
};

TEST_F(PedalTest, AHeldPedalFeedsEveryStepAndAReleasedOneWritesZeroOnceThenStaysSilent) {
  InputPedalButton* gas = Pedal(1.f, 1);
  // The pedal found the vehicle by itself on waking; the test never assigns it.
  ASSERT_EQ(gas->car.get(), car);
  gas->OnPress();
  Step();
  EXPECT_EQ(car->moveVInput, 1.f);
  EXPECT_TRUE(lean->gasLean);
  // The release has to write one zero, or the vehicle would keep the last value of 1. Later
  // silence matters just as much, because an idle pedal that went on writing zeros would wipe out
  // what the other pedal feeds.
  gas->OnRelease();
  Step();
  EXPECT_EQ(car->moveVInput, 0.f);
  EXPECT_FALSE(lean->gasLean);
  car->moveVInput = -1.f;  // another pedal's value
  Step();
  EXPECT_EQ(car->moveVInput, -1.f) << "silent";
}

TEST_F(PedalTest, AFingerSlidingOffReleasesAndAPassingMouseDoesNotPress) {
  InputPedalButton* gas = Pedal(1.f, 1);
  // A default pointer event is not a touch, so entering with it counts as hovering.
  engine::PointerEventData mouse;
  gas->OnPointerEnter(mouse);
  EXPECT_FALSE(gas->isPressed) << "hovering is not holding";
  engine::PointerEventData finger;
  finger.isTouch = true;
  gas->OnPointerEnter(finger);
  EXPECT_TRUE(gas->isPressed);
  gas->OnPointerExit(finger);
  EXPECT_FALSE(gas->isPressed);
}

// The brake comes second here both in creation and in press order.
TEST_F(PedalTest, WithBothPedalsHeldTheLaterOneWins) {
  InputPedalButton* gas = Pedal(1.f, 1);
  InputPedalButton* brake = Pedal(-1.f, -1);
  gas->OnPress();
  brake->OnPress();
  Step();
  EXPECT_EQ(car->moveVInput, -1.f);
  EXPECT_TRUE(lean->brakeLean);
}

// A single pedal, the brake, is enough to carry either tutorial flag: with the gas flag set it
// feeds 1 and the gas lean, not its own -1.
TEST_F(PedalTest, TheTutorialHoldsAPedalForThePlayer) {
  InputPedalButton* brake = Pedal(-1.f, -1);
  tutorial->gas = true;
  Step();
  EXPECT_EQ(car->moveVInput, 1.f);
  EXPECT_TRUE(lean->gasLean);
  tutorial->gas = false;
  tutorial->brake = true;
  Step();
  EXPECT_EQ(car->moveVInput, -1.f);
  (void)brake;
}

TEST_F(PedalTest, AFailedRunAndALoadWithoutAVehicleReleaseThePedal) {
  auto* hub = world().CreateGameObject("Hub")->AddComponent<CragController>();
  InputPedalButton* gas = Pedal(1.f, 1);
  gas->OnPress();
  // A failed run must let go of the pedal without a pointer release, since the finger may still be
  // down.
  hub->FailGame(FailCause::DriverDown);
  EXPECT_FALSE(gas->isPressed);
  gas->OnPress();
  // Loading no vehicle clears the binding as well as the press, so a later press has nothing to
  // write to.
  gas->HandleVehicleLoad(nullptr);
  EXPECT_FALSE(gas->isPressed);
  EXPECT_EQ(gas->car.get(), nullptr);
  gas->OnPress();
  car->moveVInput = 0.5f;
  Step();
  EXPECT_EQ(car->moveVInput, 0.5f) << "an unbound pedal drives nothing";
}

TEST_F(PedalTest, TheKeyboardHoldsThePedalThroughThePressAndReleasePath) {
  InputPedalButton* gas = Pedal(1.f, 1);
  gas->gameObject()->AddComponent<PedalKeyboardInput>()->keys = {engine::KeyCode::RightArrow, engine::KeyCode::D};
  auto& input = world().System<engine::InputSystem>();
  input.InjectKey(engine::KeyCode::D, true);
  // Two steps give the key time to reach the pedal and the pedal time to feed the vehicle.
  Step();
  Step();
  EXPECT_TRUE(gas->isPressed);
  EXPECT_EQ(car->moveVInput, 1.f);
  // The second key goes down before the first comes up, so at least one bound key is held
  // throughout.
  input.InjectKey(engine::KeyCode::RightArrow, true);
  input.InjectKey(engine::KeyCode::D, false);
  Step();
  EXPECT_TRUE(gas->isPressed) << "the other key still holds it";
  input.InjectKey(engine::KeyCode::RightArrow, false);
  Step();
  Step();
  EXPECT_FALSE(gas->isPressed);
  EXPECT_EQ(car->moveVInput, 0.f);
}

// A mouse exit may end a hold that the pointer began, but not one that comes from a key; otherwise
// the vehicle would lose its gas while the key is still down.
TEST_F(PedalTest, AMouseMovingOffThePedalLetsGoOfNothingTheKeyboardHolds) {
  InputPedalButton* gas = Pedal(1.f, 1);
  gas->gameObject()->AddComponent<PedalKeyboardInput>()->keys = {engine::KeyCode::RightArrow};
  world().System<engine::InputSystem>().InjectKey(engine::KeyCode::RightArrow, true);
  Step();
  engine::PointerEventData mouse;
  gas->OnPointerEnter(mouse);
  gas->OnPointerExit(mouse);  // the play button's pointer left where the pedal now shows
  Step();
  EXPECT_TRUE(gas->isPressed);
  EXPECT_EQ(car->moveVInput, 1.f);
}

}  // namespace
}  // namespace crag::testing
