// The vehicle's end of a run: the out-of-fuel grace, the driver going down, and what a fail leaves of the vehicle.

#include "tests/game/run/RunFixture.h"

#include "engine/asset/AssetDatabase.h"
#include "framework/camera/CameraConfigSO.h"
#include "framework/camera/NorvaneCameraController.h"
#include "game/flow/GameTime.h"

namespace crag::testing {
namespace {

// Takes one test vehicle through the ways a run can end and checks what each leaves behind. A test
// empties the tank with Drain or calls the hub's FailGame, lets time pass with Seconds, then reads
// the stored fail count, the hub's fail cause and the car's lock flag. The tests that loop over
// cases restart the world and repeat the three steps of SetUp, so car points to a new vehicle in
// each pass.
class RunEndTest : public RunFixture {
 protected:
  // The order matters: MakeRunVehicle instantiates the registered template, and the frame it runs
  // lets the tank find the gauge that MakeRunScene made.
  void SetUp() override {
    MakeRunScene();
    RegisterVehicleTemplate();
    car = MakeRunVehicle();
  }

  // No second fail was even attempted (the hub would drop it with this line).
  [[nodiscard]] bool SecondFailAttempted() { return log().Contains("later fail"); }

  carController* car = nullptr;
};

TEST_F(RunEndTest, AnEmptyTankFailsOnceWithOutOfFuelFiveSecondsLater) {
  Drain(car);
  EXPECT_TRUE(car->controlsLocked);
  EXPECT_TRUE(MovesOf(car)->IsOutOfFuel());
  // 4.9 s and then 0.2 s more check the five-second grace from both sides, a tenth of a second
  // before and after its end.
  Seconds(4.9);
  EXPECT_EQ(FailCount(), 0);
  Seconds(0.2);
  EXPECT_EQ(FailCount(), 1);
  EXPECT_EQ(hub->GetFailCause(), FailCause::OutOfFuel);
  Seconds(10.0);
  EXPECT_EQ(FailCount(), 1);
  // The count stays at 1 even when the hub drops a second call, so the log has to be checked too.
  EXPECT_FALSE(SecondFailAttempted());
  EXPECT_TRUE(car->controlsLocked);
}

TEST_F(RunEndTest, ARefillInTheGraceCancelsTheFailAndGivesControlBack) {
  struct Case {
    double refillAfter;
    float amount;
    bool fails;
  };
  // A refill works early or late in the grace. An amount of 0 does not cancel the fail, and 50
  // after 6 s comes a second too late, so the controls stay locked.
  for (const Case c : {Case{4.0, 50.f, false}, Case{0.5, 50.f, false}, Case{4.0, 0.f, true}, Case{6.0, 50.f, true}}) {
    SCOPED_TRACE(::testing::Message() << "refill of " << c.amount << " after " << c.refillAfter << " s");
    RestartWorld();
    MakeRunScene();
    RegisterVehicleTemplate();
    car = MakeRunVehicle();
    const int before = FailCount();  // the data dir, like the store, outlives the world
    Drain(car);
    Seconds(c.refillAfter);
    MovesOf(car)->FillFuelTank(c.amount);
    Seconds(10.0);
    EXPECT_EQ(FailCount() - before, c.fails ? 1 : 0);
    EXPECT_EQ(car->controlsLocked, c.fails);
    // False in all four cases, even after a refill of 0: once the run has failed, the flag no
    // longer follows the fuel level.
    EXPECT_EQ(MovesOf(car)->IsOutOfFuel(), false);
  }
}

TEST_F(RunEndTest, APausedGameExtendsTheGrace) {
  Drain(car);
  Seconds(3.0);
  GameTime::SetTimeScale(0.f);
  Seconds(10.0);
  EXPECT_EQ(FailCount(), 0);
  GameTime::SetTimeScale(1.f);
  // The paused ten seconds do not count: 3.0 + 1.9 = 4.9 s is still inside the grace, and the next
  // 0.2 s ends it.
  Seconds(1.9);
  EXPECT_EQ(FailCount(), 0);
  Seconds(0.2);
  EXPECT_EQ(FailCount(), 1);
}

TEST_F(RunEndTest, DriverDownInTheGraceIsTheRunsOnlyFail) {
  Drain(car);
  Seconds(2.0);
  hub->FailGame(FailCause::DriverDown);
  // Without the crash the out-of-fuel fail would be due 3 s from here, well within this wait.
  Seconds(10.0);
  EXPECT_EQ(FailCount(), 1);
  EXPECT_EQ(hub->GetFailCause(), FailCause::DriverDown);
  EXPECT_FALSE(SecondFailAttempted());
}

TEST_F(RunEndTest, ATankRunningDryAfterDriverDownDoesNotFailAgain) {
  hub->FailGame(FailCause::DriverDown);
  Drain(car);
  Seconds(10.0);
  EXPECT_EQ(FailCount(), 1);
  EXPECT_FALSE(SecondFailAttempted());
}

TEST_F(RunEndTest, ARefillAfterTheDriverIsDownKeepsTheControlsLocked) {
  hub->FailGame(FailCause::DriverDown);
  ASSERT_TRUE(car->controlsLocked);
  // During the grace a refill unlocks the controls; after a fail it must not. The second check, a
  // second later, catches a delayed unlock.
  MovesOf(car)->FillFuelTank(50.f);  // a canister that was still in flight
  EXPECT_TRUE(car->controlsLocked);
  Seconds(1.0);
  EXPECT_TRUE(car->controlsLocked);
}

TEST_F(RunEndTest, OnlyDriverDownBrakesTheVehicle) {
  struct Case {
    FailCause cause;
    float drag;
  };
  for (const Case c : {Case{FailCause::OutOfFuel, 0.f}, Case{FailCause::ExitGame, 0.f},
                       Case{FailCause::RestartGame, 0.f}, Case{FailCause::DriverDown, CarSpecialMoves::CrashDrag}}) {
    SCOPED_TRACE(FailCauseName(c.cause));
    RestartWorld();
    MakeRunScene();
    RegisterVehicleTemplate();
    car = MakeRunVehicle();
    auto* body = car->GetComponent<engine::Rigidbody>();
    // Starting from zero means that drag found afterwards comes from HandleGameFail, which is
    // called directly here, without the hub.
    body->SetDrag(0.f);
    MovesOf(car)->HandleGameFail(c.cause);
    EXPECT_FLOAT_EQ(body->drag(), c.drag);
    EXPECT_TRUE(car->controlsLocked);
  }
}

TEST_F(RunEndTest, TheCrashZoomEndsWithTheFailedRun) {
  engine::GameObject* cameraObject = world().CreateGameObject("GameCamera");
  // Kept inactive until config is set, so the camera already has it when it wakes.
  cameraObject->SetActive(false);
  auto* camera = cameraObject->AddComponent<NorvaneCameraController>();
  camera->config = engine::AssetDatabase::LoadConfig<CameraConfigSO>("camera_config");
  cameraObject->SetActive(true);
  hub->FailGame(FailCause::DriverDown);
  Seconds(1.0);
  EXPECT_LT(camera->extraZoom, 1.f) << "the camera closes in on the crash";
  hub->StartGame();
  camera->extraZoom = 1.f;  // what the camera's own start of a run does
  // A crash zoom still running from the failed run would move the value away from 1 in this time.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(camera->extraZoom, 1.f);
}

TEST_F(RunEndTest, MakeCarReadyRunsOncePerVehicleLife) {
  // Both flags serve as markers: a call that does its work clears them, and a call on a ready car
  // leaves them set.
  car->controlsLocked = true;
  car->hasLanded = true;
  MovesOf(car)->MakeCarReady();  // already ready: nothing changes
  EXPECT_TRUE(car->controlsLocked);
  EXPECT_TRUE(car->hasLanded);
  MovesOf(car)->ResetVehicle();
  EXPECT_FALSE(car->isReady);
  MovesOf(car)->MakeCarReady();
  EXPECT_FALSE(car->controlsLocked);
  EXPECT_FALSE(car->hasLanded);
}

TEST_F(RunEndTest, ResetVehicleParksItHigherKinematicAndFull) {
  auto* body = car->GetComponent<engine::Rigidbody>();
  // Leaves the tank below capacity, so that the refill by ResetVehicle can be seen.
  TankOf(car)->ConsumeFuel(30.f);
  const float y = car->transform()->position().y;
  // An unusual time scale shows whether the reset touches it; 0.5 has to survive.
  GameTime::SetTimeScale(0.5f);
  MovesOf(car)->ResetVehicle();
  EXPECT_FLOAT_EQ(car->transform()->position().y, y + CarSpecialMoves::ParkLift);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FLOAT_EQ(TankOf(car)->CurrentFuel(), TankOf(car)->tankCapacity);
  EXPECT_FLOAT_EQ(GameTime::TimeScale(), 0.5f);
  EXPECT_TRUE(car->controlsLocked);
}

}  // namespace
}  // namespace crag::testing
