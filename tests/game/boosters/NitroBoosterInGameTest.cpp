/*
 * Checks that a nitro boost changes the vehicle's limits while it runs and puts them back however
 * it ends: by time, by a failed game or by the button being hidden. SetUp builds the button first,
 * then spawns a vehicle and notes its acceleration and body torque before any boost. Each test
 * starts a boost, moves the clock and compares the live stats with those two numbers. The boost
 * lasts 1 s of game time, so waits of 1.1 s go just past its end.
 */
#include "game/boosters/NitroBoosterInGame.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "framework/sound/SoundPlayerSO.h"
#include "tests/game/boosters/BoosterFixture.h"

namespace crag {
namespace {

class NitroBoosterInGameTest : public testing::BoosterFixture {
 protected:
  void SetUp() override {
    asset = std::make_unique<NitroBoosterConfigSO>();
    asset->resourceData._resourceName = "Nitro";
    // Acceleration, rpm and top speed are set here as factors on the vehicle's own stats, while
    // the rotation amount replaces the body torque as it is.
    asset->data.SetAcceleration(3.f);
    asset->data.SetRpm(0.5f);
    asset->data.SetOppositeRotationAmount(0.7f);
    asset->data.SetBoostDuration(1.f);
    asset->data.SetMaxSpeedMultiplier(0.4f);
    sound = std::make_unique<SoundPlayerSO>();
    SetPlays(2);
    SetCount("ResourceNitro", 2);
    nitro = MakeButton<NitroBoosterInGame>("Nitro", [this](NitroBoosterInGame& b, engine::Transform* parent) {
      b.configSO = asset.get();
      b._amountText = engine::UIFactory::CreateText("Amount", parent, "");
      b.fillImage = engine::UIFactory::CreateImage("Fill", parent, engine::Color::white());
      b.nitroAnimation = world().CreateGameObject("Flames", parent);
      b.boosterObject = world().CreateGameObject("Visuals", parent);
      auto* player = world().CreateGameObject("Loop", parent)->AddComponent<AudioBehaviourPlayer>();
      player->_soundPlayer = sound.get();
      b.loopingSound = player;
    });
    SpawnVehicle();
    // The pointer is shared with the vehicle's config, so what a boost writes shows up through it.
    // The plain floats below are copies and keep the values from before the boost.
    stats = vehicle->config->data;
    acceleration = stats->Acceleration();
    torque = stats->BodyTorqueMultiplier();
  }

  std::unique_ptr<NitroBoosterConfigSO> asset;
  std::unique_ptr<SoundPlayerSO> sound;
  NitroBoosterInGame* nitro = nullptr;
  std::shared_ptr<CarStatsVO> stats;
  float acceleration = 0.f;
  float torque = 0.f;
};

TEST_F(NitroBoosterInGameTest, ABoostRaisesTheVehiclesLimitsWithFullGasAndRestoresThemAtItsEnd) {
  nitro->Boost();
  EXPECT_EQ(Count("ResourceNitro"), 1);
  EXPECT_EQ(counters->NumBoostersUsed(), 1);
  EXPECT_TRUE(nitro->isBoosting);
  EXPECT_FLOAT_EQ(stats->Acceleration(), acceleration * 3.f);
  // The raised limits are worked out from the stats: with a factor of 0.4 the base top speed is 40
  // % of MaxSpeed. Outside a boost both base values are 0, which the end of this test checks.
  EXPECT_FLOAT_EQ(vehicle->baseMaxSpeed, stats->MaxSpeed() * 0.4f);
  EXPECT_FLOAT_EQ(vehicle->baseRPM, stats->MaxRpm() * 0.5f);
  EXPECT_FLOAT_EQ(stats->BodyTorqueMultiplier(), 0.7f);
  EXPECT_TRUE(vehicle->nitroActive);
  EXPECT_FLOAT_EQ(camera->extraZoom, 1.2f);
  EXPECT_FALSE(nitro->IsClickable());
  EXPECT_TRUE(nitro->fillImage->gameObject()->activeSelf());
  Frames(2);
  EXPECT_FLOAT_EQ(vehicle->moveVInput, 1.f);  // full gas without a pedal

  Seconds(1.1);
  EXPECT_FALSE(nitro->isBoosting);
  // EXPECT_EQ allows no rounding error. Multiplying by 3 and dividing by 3 again could miss the
  // old value by a last bit, so the value has to be kept and written back.
  EXPECT_EQ(stats->Acceleration(), acceleration);  // exactly the value before
  EXPECT_EQ(stats->BodyTorqueMultiplier(), torque);
  EXPECT_EQ(vehicle->baseMaxSpeed, 0.f);
  EXPECT_EQ(vehicle->baseRPM, 0.f);
  EXPECT_FALSE(vehicle->nitroActive);
  EXPECT_FLOAT_EQ(camera->extraZoom, 1.f);
  EXPECT_FALSE(nitro->fillImage->gameObject()->activeSelf());
  EXPECT_TRUE(nitro->IsClickable());
  EXPECT_EQ(Count("ResourceNitro"), 1);
}

// With a factor of 0 the boosted acceleration is 0, and dividing it by the factor would give NaN.
// Only a value saved before the boost can pass here.
TEST_F(NitroBoosterInGameTest, AFactorOfZeroStillRestoresTheVehicle) {
  asset->data.SetAcceleration(0.f);
  nitro->Boost();
  EXPECT_EQ(stats->Acceleration(), 0.f);
  Seconds(1.1);
  EXPECT_EQ(stats->Acceleration(), acceleration);
}

TEST_F(NitroBoosterInGameTest, AFailDuringABoostEndsItAtOnce) {
  nitro->Boost();
  Seconds(0.3);
  hub->FailGame(FailCause::DriverDown);
  EXPECT_FALSE(nitro->isBoosting);
  EXPECT_FLOAT_EQ(camera->extraZoom, 1.f);
  EXPECT_FALSE(nitro->fillImage->gameObject()->activeSelf());
  EXPECT_FALSE(nitro->nitroAnimation->activeSelf());
  EXPECT_FALSE(nitro->IsClickable());
  EXPECT_EQ(stats->Acceleration(), acceleration);
  EXPECT_FALSE(sound->isPlaying());
  // The boost was cut off after 0.3 s, and another 1.0 s takes the clock past its planned end at 1
  // s. A finish still pending would run in this stretch.
  Seconds(1.0);  // the ended boost does not come back to "finish" again
  EXPECT_EQ(stats->Acceleration(), acceleration);
}

TEST_F(NitroBoosterInGameTest, HidingTheButtonMidBoostGivesTheVehicleItsValuesBack) {
  nitro->Boost();
  Seconds(0.3);
  // No frame runs between hiding the button and the checks, so the restore has to happen during
  // the deactivation and can't wait for an update.
  nitro->gameObject()->SetActive(false);
  EXPECT_EQ(stats->Acceleration(), acceleration);
  EXPECT_EQ(stats->BodyTorqueMultiplier(), torque);
  EXPECT_FALSE(vehicle->nitroActive);
}

TEST_F(NitroBoosterInGameTest, TheLastNitroLeavesTheButtonOffAndSaysSo) {
  SetCount("ResourceNitro", 1);
  nitro->RefreshBoosterButton();
  nitro->Boost();
  Seconds(1.1);
  EXPECT_FALSE(nitro->IsClickable());
  EXPECT_TRUE(log().Contains("Nitro is Disabled"));
  // Clearing the log ties the next message to the second click alone. The stock must then still be
  // 0, not -1.
  log().Clear();
  nitro->Boost();
  EXPECT_TRUE(log().Contains("You don't have any nitro boosters or can't boost right now"));
  EXPECT_EQ(Count("ResourceNitro"), 0);
}

// Only scaled time counts towards the boost: 0.5 s, then nothing during the 2 s pause, then 0.6 s,
// which makes 1.1 s. Counted in real time it would have ended during the pause.
TEST_F(NitroBoosterInGameTest, ThePausedGameHoldsTheBoost) {
  nitro->Boost();
  Seconds(0.5);
  engine::Time::SetTimeScale(0.f);
  Seconds(2.0);
  EXPECT_TRUE(nitro->isBoosting);
  engine::Time::SetTimeScale(1.f);
  Seconds(0.6);
  EXPECT_FALSE(nitro->isBoosting);
}

TEST_F(NitroBoosterInGameTest, EachNewVehicleAnnouncedIsTheOneBoosted) {
  // The old pointer is kept because SpawnVehicle makes the fixture's vehicle the new one. The
  // boost must reach the vehicle announced last, although the button was made before either of
  // them.
  carController* previous = vehicle;
  carController* next = SpawnVehicle(20.f);  // the loader announces the run's new vehicle
  ASSERT_NE(previous, next);
  nitro->Boost();
  EXPECT_TRUE(next->nitroActive);
  EXPECT_FALSE(previous->nitroActive);
}

}  // namespace
}  // namespace crag
