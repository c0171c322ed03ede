/*
 * Runs the engine sound controller against real mixers and reads the result back from them: the
 * pitch and volume parameters and the snapshot being faded to. A loaded vehicle supplies the clip
 * and volume, the hub's run events switch between the muted and enabled snapshots, and each frame
 * derives the pitch from pedal, speed, ground contact and skidding. An empty tank, the player's
 * options and disabling the controller can each silence the engine, whatever the run is doing.
 * Noise is off in the set-up, so pitches can be compared exactly.
 */
#include "game/vehicle/VehicleSoundController.h"

#include <memory>

#include <ostream>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "game/vehicle/carController.h"
#include "tests/game/vehicleextras/RunExtrasFixture.h"

namespace crag {
namespace {

class VehicleSoundControllerTest : public testing::RunExtrasFixture {
 protected:
  void SetUp() override {
    engineMixer = engine::AudioMixer::Load("EngineMixer");
    musicMixer = engine::AudioMixer::Load("MusicMixer");
    sfxMixer = engine::AudioMixer::Load("SfxMixer");
    sound = std::make_unique<VehicleSoundTrackDataSO>();
    sound->clip = engine::AudioClip::Load("engine_mid");
    sound->minPitch = 1.f;
    sound->maxPitch = 2.f;
    sound->attenuation = -6.f;
    options = std::make_unique<AudioConfigSO>();

    engine::GameObject* go = world().CreateGameObject("VehicleSound");
    // Kept inactive until every reference is set, so the controller wakes fully wired.
    go->SetActive(false);
    source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    controller = go->AddComponent<VehicleSoundController>();
    controller->audioSource = source;
    controller->engineAudioMixer = engineMixer;
    controller->mutedSnapshot = engineMixer->FindSnapshot("Muted");
    controller->enabledSnapshot = engineMixer->FindSnapshot("Enabled");
    controller->musicMixer = musicMixer;
    controller->sfxMixer = sfxMixer;
    // Snapshots switch without a fade, so no test has to wait for one.
    controller->transitionTime = 0.f;
    controller->audioConfig = options.get();
    controller->defaultEngineSound = sound.get();
    controller->pitchRange = 0.f;  // no noise: exact pitches
    go->SetActive(true);

    car = world().CreateGameObject("Vehicle")->AddComponent<carController>();
    // A car off the ground gets a raised pitch, so the default is a car standing on it.
    car->grounded = true;
    Frames(1);
  }

  [[nodiscard]] float Pitch() const {
    float value = 0.f;
    // ASSERT cannot be used in a function that returns a value, so a parameter the mixer lacks is
    // reported by EXPECT and the helper returns 0.
    EXPECT_TRUE(engineMixer->GetFloat("Pitch", value));
    return value;
  }
  // Compares the target of the transition, so the answer is right as soon as a switch is
  // requested.
  [[nodiscard]] bool Muted() const { return engineMixer->targetSnapshot() == engineMixer->FindSnapshot("Muted"); }
  [[nodiscard]] static float Volume(const engine::AudioMixer* mixer) {
    float value = 0.f;
    EXPECT_TRUE(mixer->GetFloat("Volume", value));
    return value;
  }

  void StartRunWith(carController* vehicle) {
    // The vehicle is loaded before the run starts, so the first running frame already has a car to
    // read.
    controller->HandleVehicleLoad(vehicle);
    hub->StartGame();
  }
  // Lets the pedal ease settle (0.35 s) at input v.
  void Settle(float v) {
    car->moveVInput = v;
    // 30 frames are 0.6 s, well over the ease, so the input has reached its end value.
    Frames(30);
  }

  engine::AudioMixer* engineMixer = nullptr;
  engine::AudioMixer* musicMixer = nullptr;
  engine::AudioMixer* sfxMixer = nullptr;
  std::unique_ptr<VehicleSoundTrackDataSO> sound;
  std::unique_ptr<AudioConfigSO> options;
  engine::AudioSource* source = nullptr;
  VehicleSoundController* controller = nullptr;
  carController* car = nullptr;
};

TEST_F(VehicleSoundControllerTest, ALoadedVehicleSetsTheEngineVolumeAndLoopsItsClip) {
  controller->HandleVehicleLoad(car);
  EXPECT_FLOAT_EQ(Volume(engineMixer), -6.f);
  EXPECT_EQ(source->clip(), sound->clip);
  EXPECT_TRUE(source->loop());
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(VehicleSoundControllerTest, AVehicleWithItsOwnEngineSoundIsHeardWithIt) {
  VehicleSoundTrackDataSO own;
  own.clip = engine::AudioClip::Load("engine_high");
  own.attenuation = -3.f;
  car->engineSoundData = &own;
  controller->HandleVehicleLoad(car);
  EXPECT_FLOAT_EQ(Volume(engineMixer), -3.f);
  EXPECT_EQ(source->clip(), own.clip);
  // The sound data is local to this test and the car outlives it, so the pointer is cleared before
  // it dangles.
  car->engineSoundData = nullptr;
}

struct PitchCase {
  const char* name;
  float speedRatio;
  bool grounded;
  bool skipping;
  // Speed alone covers a fifth of the pitch range: half speed gives 1 + 0.2 * 0.5 = 1.1. Being in
  // the air or throwing dirt multiplies the result by 1.2, so 1.1 becomes 1.32 and 1.2 becomes
  // 1.44.
  float expected;  // minPitch 1, maxPitch 2, no pedal, no noise
};

void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.name; }

class VehicleSoundPitchTest : public VehicleSoundControllerTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(VehicleSoundPitchTest, AtRestThePitchFollowsTheSpeedRatio) {
  const PitchCase c = GetParam();
  StartRunWith(car);
  // The load starts out full on the first running frame, so it has to run down before the speed's
  // part can be measured alone.
  Settle(0.f);
  car->soundSpeedRatio = c.speedRatio;
  car->grounded = c.grounded;
  car->isSkipping = c.skipping;
  Frames(1);
  EXPECT_NEAR(Pitch(), c.expected, 1e-5f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, VehicleSoundPitchTest,
                         ::testing::Values(PitchCase{"standing", 0.f, true, false, 1.f},
                                           PitchCase{"half speed", 0.5f, true, false, 1.1f},
                                           PitchCase{"top speed", 1.f, true, false, 1.2f},
                                           PitchCase{"in the air", 0.5f, false, false, 1.2f * 1.1f},
                                           PitchCase{"throwing dirt", 1.f, true, true, 1.2f * 1.2f}));

TEST_F(VehicleSoundControllerTest, APedalIsEasedInAndOutOverItsDelay) {
  StartRunWith(car);
  Frames(1);  // the first running frame: nothing seen before, the timer at 0, so the load reads full
  EXPECT_NEAR(controller->smoothedInput, 1.f, 1e-5f);
  Settle(0.f);
  EXPECT_NEAR(controller->smoothedInput, 0.f, 1e-5f);

  car->moveVInput = 1.f;
  Frames(1);  // the press is seen: 0, then rising
  EXPECT_NEAR(controller->smoothedInput, 0.f, 1e-5f);
  Frames(8);  // 0.16 s of 0.35
  EXPECT_NEAR(controller->smoothedInput, 0.16f / 0.35f, 1e-4f);
  // 28 frames after the press was seen make 0.56 s, so the ease is over and the value holds at 1.
  Frames(20);
  EXPECT_NEAR(controller->smoothedInput, 1.f, 1e-5f);
  // A full pedal at standstill adds four fifths of the range between minPitch and maxPitch.
  EXPECT_NEAR(Pitch(), 1.f + 0.8f, 1e-5f);

  car->moveVInput = 0.f;  // released: falls from full to nothing over the same time
  Frames(1);
  EXPECT_NEAR(controller->smoothedInput, 1.f, 1e-5f);
  Frames(30);
  EXPECT_NEAR(controller->smoothedInput, 0.f, 1e-5f);
}

TEST_F(VehicleSoundControllerTest, NoiseMovesThePitchWithinItsRange) {
  controller->pitchRange = 0.05f;
  StartRunWith(car);
  Settle(0.f);
  // Both start outside the reachable pitches, so the first frame replaces them.
  float low = 10.f, high = 0.f;
  for (int i = 0; i < 200; ++i) {
    Frames(1);
    low = std::min(low, Pitch());
    high = std::max(high, Pitch());
  }
  // With no pedal and no speed the base pitch is 1, so the noise must stay between 0.95 and 1.05;
  // the small margin is for rounding.
  EXPECT_GE(low, 1.f - 0.05f - 1e-5f);
  EXPECT_LE(high, 1.f + 0.05f + 1e-5f);
  EXPECT_GT(high - low, 0.005f);  // it does move
}

TEST_F(VehicleSoundControllerTest, TheSnapshotsFollowTheRun) {
  EXPECT_TRUE(Muted());  // before any run
  StartRunWith(car);
  EXPECT_FALSE(Muted());
  hub->FailGame(FailCause::DriverDown);
  EXPECT_TRUE(Muted());
  hub->RestartGame();
  EXPECT_FALSE(Muted());
  hub->EndGame();
  EXPECT_TRUE(Muted());
  controller->HandleVehicleLoad(nullptr);  // back in the garage: no vehicle, no crash, no sound
  Frames(2);
  EXPECT_TRUE(Muted());
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(VehicleSoundControllerTest, AnEmptyTankAndTheMuteOptionSilenceTheEngineWithinAFrame) {
  StartRunWith(car);
  Frames(1);
  controller->isOutOfFuel = true;
  Frames(1);
  EXPECT_TRUE(Muted());
  controller->isOutOfFuel = false;  // refilled
  Frames(1);
  EXPECT_FALSE(Muted());

  options->data.SetMuteEngineSounds(true);
  Frames(1);
  EXPECT_TRUE(Muted());
  hub->RestartGame();  // a new run does not override the option
  EXPECT_TRUE(Muted());
  // Both changes fall before the same frame: the option is lifted while the tank runs dry, and one
  // remaining reason is enough to keep the engine silent.
  controller->isOutOfFuel = true;
  options->data.SetMuteEngineSounds(false);
  Frames(1);
  EXPECT_TRUE(Muted()) << "still dry";
}

TEST_F(VehicleSoundControllerTest, TheSoloOptionSilencesMusicAndEffectsInAndOutOfRuns) {
  // No run is started here, so the option has to take effect on ordinary frames outside one.
  options->data.SetSoloEngineSounds(true);
  Frames(1);
  EXPECT_FLOAT_EQ(Volume(musicMixer), -80.f);
  EXPECT_FLOAT_EQ(Volume(sfxMixer), -80.f);
  options->data.SetSoloEngineSounds(false);
  Frames(1);
  EXPECT_FLOAT_EQ(Volume(musicMixer), 0.f);
  EXPECT_FLOAT_EQ(Volume(sfxMixer), 0.f);
}

TEST_F(VehicleSoundControllerTest, ADisabledControllerIsMutedAndHearsNoRun) {
  StartRunWith(car);
  controller->SetEnabled(false);
  // No frame is run in between: disabling mutes at once and ends the controller's running state,
  // and the restart that follows does not bring the sound back.
  EXPECT_TRUE(Muted());
  EXPECT_FALSE(controller->isRunning);
  hub->RestartGame();
  EXPECT_TRUE(Muted());
}

}  // namespace
}  // namespace crag
