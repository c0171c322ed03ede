// What the game's vehicle templates show and play around a run, on a real vehicle dropped onto flat ground: the
// dirt burst of a hard touch-down, the start sound, the low-fuel and dry-tank sounds, the nitro flame and the
// driver's fold during a skip.

#include <gtest/gtest.h>

#include "content/boosters/RunExtras.h"
#include "content/game/GameAudio.h"
#include "content/parallax/StageDirt.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/vehicle/SkidMarks.h"
#include "game/vehicle/WheelController.h"
#include "tests/game/run/RunFixture.h"

namespace crag::testing {
namespace {

// Every test begins with the same scene: templates registered, a floor laid and the hub's game
// started, but no vehicle yet. Drop supplies the vehicle, so each test picks its own fall height.
class VehicleRunEffectsTest : public RunFixture {
 protected:
  void SetUp() override {
    clock().SetFrameSeconds(0.02f);  // one physics step per frame
    MakeRunScene();
    BuildGameAudio();
    RegisterStageDirtTemplates();
    RegisterVehicleTemplates();
    // The extras go onto the template itself, so this has to come before Drop, whose jeeps are
    // copies made from that template.
    engine::GameObject* jeep = engine::AssetDatabase::GetTemplate(JeepTemplate);
    AddVehicleRunExtras(*jeep, *jeep->GetComponent<carController>());
    // A box 2 high centred at y = -1 has its top face at y = 0, which makes the height given to
    // Drop the height above the ground.
    auto* ground = world().CreateGameObject("Ground")->AddComponent<engine::BoxCollider>();
    ground->SetSize({10.f, 2.f, 200.f});
    ground->transform()->SetPosition({0.f, -1.f, 0.f});
    hub->StartGame();
  }

  // The jeep made ready for a run `height` above the ground.
  carController* Drop(float height) {
    engine::GameObject* source = engine::AssetDatabase::GetTemplate(JeepTemplate);
    engine::GameObject* vehicle = world().Instantiate(*source, {0.f, height, 0.f}, engine::Quaternion::identity());
    // MakeCarReady runs while the vehicle is switched off, so that it is already prepared when it
    // becomes active and the next frame steps it.
    vehicle->SetActive(false);
    auto* car = vehicle->GetComponent<carController>();
    MovesOf(car)->MakeCarReady();
    vehicle->SetActive(true);
    return car;
  }

  // Steps until the vehicle stands on its wheels (at most two seconds).
  void UntilGrounded(const carController& car) {
    // Stops on the first grounded frame, so callers look at the moment of touch-down. Reaching the
    // cap of 100 frames of 0.02 s is not reported here, which is why callers assert car->grounded
    // themselves.
    for (int i = 0; i < 100 && !car.grounded; ++i) Frames(1);
  }

  // One test compares this pointer with the tank's own sound fields, so it relies on LoadConfig
  // giving the same object for the same name.
  static SoundPlayerSO* Sound(const char* name) { return engine::AssetDatabase::LoadConfig<SoundPlayerSO>(name); }
};

TEST_F(VehicleRunEffectsTest, AHardTouchDownThrowsTheDirtBurstOfEveryTouchingWheel) {
  carController* car = Drop(25.f);
  ASSERT_EQ(car->skidMarks.size(), car->wheelControllers.size()) << "one skid mark per wheel, in wheel order";
  for (const auto& marks : car->skidMarks) ASSERT_TRUE(marks && marks->impactParticles);
  UntilGrounded(*car);
  ASSERT_TRUE(car->grounded);
  // Guards the test's own setup: if the drop of 25 no longer counted as hard, the failure would
  // show here with the measured impact and not as a puzzling missing burst.
  ASSERT_TRUE(carController::IsHardLanding(car->landingImpact, car->GetMaxSpeed())) << car->landingImpact;
  int bursts = 0;
  for (std::size_t i = 0; i < car->skidMarks.size(); ++i) {
    const bool burst = car->skidMarks[i]->impactParticles->isPlaying();
    bursts += burst ? 1 : 0;
    // Only wheels that hit the ground on this frame must burst. The others may still be in the air
    // and are not judged, so the count below makes sure the loop saw at least one burst.
    if (car->wheelControllers[i]->hasHit) {
      EXPECT_TRUE(burst) << "wheel " << i;
    }
  }
  EXPECT_GT(bursts, 0);
}

TEST_F(VehicleRunEffectsTest, ASoftTouchDownThrowsNoBurstButStartsTheEngineSound) {
  carController* car = Drop(1.5f);
  UntilGrounded(*car);
  ASSERT_TRUE(car->grounded);
  for (const auto& marks : car->skidMarks) EXPECT_FALSE(marks->impactParticles->isPlaying());
  EXPECT_TRUE(car->startSoundPlayed);
  EXPECT_TRUE(Sound("sfx_engine_start")->isPlaying()) << "the first time the vehicle stands on its wheels";
}

TEST_F(VehicleRunEffectsTest, ALowTankWarnsAndADryTankDies) {
  carController* car = Drop(1.5f);
  Frames(2);
  FuelTank* tank = TankOf(car);
  ASSERT_EQ(tank->fuelLowSound, Sound("sfx_fuel_low"));
  ASSERT_EQ(tank->fuelDepletedSound, Sound("sfx_fuel_depleted"));
  // Leaves exactly a fifth of the capacity whatever the two frames have burnt. With a capacity of
  // 50 and 49 left, it takes 49 - 10 = 39 and 10 remain.
  tank->ConsumeFuel(tank->CurrentFuel() - tank->tankCapacity * 0.2f);
  EXPECT_TRUE(tank->IsLowShown());
  EXPECT_TRUE(tank->fuelLowSound->isPlaying());
  EXPECT_FALSE(tank->fuelDepletedSound->isPlaying());
  // Asks for a whole tank when only a fifth is left, so the tank is certain to run dry.
  tank->ConsumeFuel(tank->tankCapacity);
  EXPECT_TRUE(tank->fuelDepletedSound->isPlaying());
}

TEST_F(VehicleRunEffectsTest, TheNitroFlameBurnsOnlyDuringABoost) {
  carController* car = Drop(1.5f);
  Frames(2);
  engine::ParticleSystem* flame = MovesOf(car)->nitroParticle.get();
  ASSERT_NE(flame, nullptr);
  EXPECT_FALSE(flame->isEmitting());
  MovesOf(car)->PlayNitro();
  // The flame gets a few frames to begin, while after EndNitro it is checked with no frame in
  // between: emission has to stop at once.
  Frames(5);
  EXPECT_TRUE(flame->isEmitting());
  MovesOf(car)->EndNitro();
  EXPECT_FALSE(flame->isEmitting());
}

TEST_F(VehicleRunEffectsTest, TheFoldTucksTheDriverDownAndBackUp) {
  carController* car = Drop(1.5f);
  Frames(2);
  engine::Animator* fold = MovesOf(car)->skipAnimator.get();
  ASSERT_NE(fold, nullptr);
  const engine::Transform* driver = car->transform()->Find("Driver");
  ASSERT_NE(driver, nullptr);
  EXPECT_FLOAT_EQ(driver->localScale().y, 1.f);
  fold->SetTrigger("Fold");
  // The first check falls inside the fold, the second 2.5 s after the trigger, when the scale must
  // be exactly back at 1.
  Seconds(0.5);
  EXPECT_LT(driver->localScale().y, 0.8f);
  Seconds(2.0);
  EXPECT_FLOAT_EQ(driver->localScale().y, 1.f);
  // The scale checks say nothing of complaints made along the way, so the log is searched for
  // animation warnings too.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "Animat"), 0);
}

}  // namespace
}  // namespace crag::testing
