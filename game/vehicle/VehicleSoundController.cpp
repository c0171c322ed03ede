/*
 * Turns vehicle and game-flow events into audio source and mixer calls. A loaded vehicle sets the
 * clip and engine volume, a game start sets isRunning and unmutes, and an end or fail clears it
 * and mutes. While isRunning is set and a vehicle is present, Update eases the pedal input and
 * then derives the pitch from it, an order UpdatePitch depends on because it reads smoothedInput.
 * The mute state is corrected after that, and the solo option is followed outside runs too.
 */
#include "game/vehicle/VehicleSoundController.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "game/vehicle/CarSpecialMoves.h"
#include "game/vehicle/VehicleLoader.h"
#include "game/vehicle/carController.h"

namespace crag {

VehicleSoundController::VehicleSoundController(const VehicleSoundController& other)
    : engine::Behaviour(other),
      audioSource(other.audioSource),
      mutedSnapshot(other.mutedSnapshot),
      enabledSnapshot(other.enabledSnapshot),
      musicMixer(other.musicMixer),
      sfxMixer(other.sfxMixer),
      transitionTime(other.transitionTime),
      audioConfig(other.audioConfig),
      engineAudioMixer(other.engineAudioMixer),
      engineVolumeParam(other.engineVolumeParam),
      enginePitchParam(other.enginePitchParam),
      perlinSpeed(other.perlinSpeed),
      pitchRange(other.pitchRange),
      _inputDelay(other._inputDelay),
      defaultEngineSound(other.defaultEngineSound) {}

VehicleSoundController* VehicleSoundController::Instance() {
  if (VehicleSoundController* stored = instance.get()) return stored;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<VehicleSoundController>();
  return instance.get();
}

void VehicleSoundController::OnEnable() {
  if (VehicleLoader* loader = VehicleLoader::Instance()) {
    listeners += loader->OnVehicleLoad.Subscribe([this](carController* vehicle) { HandleVehicleLoad(vehicle); }, Key());
  }
  if (CragController* hub = CragController::Instance()) {
    listeners += hub->OnGameStart.Subscribe([this] { HandleGameStart(); }, Key());
    listeners += hub->OnGameEnd.Subscribe([this] { HandleGameEnd(); }, Key());
    listeners += hub->OnGameFail.Subscribe([this](FailCause cause) { HandleGameFail(cause); }, Key());
  }
}

// Brings isMuted, which starts false, in line with the silent state before the first run.
void VehicleSoundController::Start() { MuteEngine(); }

void VehicleSoundController::OnDisable() {
  isRunning = false;
  MuteEngine();
  listeners.Clear();
}

bool VehicleSoundController::MuteOption() const {
  const AudioConfigSO* config = audioConfig.get();
  return config && config->MuteEngineSounds();
}

void VehicleSoundController::MuteEngine() {
  isMuted = true;
  if (const engine::AudioMixerSnapshot* muted = mutedSnapshot.get()) muted->TransitionTo(transitionTime);
}

void VehicleSoundController::UnmuteEngine() {
  // isMuted keeps its value here, so FollowMuteState can still unmute when the option is switched
  // off during a run.
  if (MuteOption()) return;
  if (const engine::AudioMixerSnapshot* enabled = enabledSnapshot.get()) enabled->TransitionTo(transitionTime);
  isMuted = false;
}

void VehicleSoundController::SoloEngine() {
  isSoloActive = true;
  if (engine::AudioMixer* music = musicMixer.get()) music->SetFloat(MixerVolume, SilentVolume);
  if (engine::AudioMixer* sfx = sfxMixer.get()) sfx->SetFloat(MixerVolume, SilentVolume);
}

void VehicleSoundController::UnsoloEngine() {
  isSoloActive = false;
  if (engine::AudioMixer* music = musicMixer.get()) music->SetFloat(MixerVolume, 0.f);
  if (engine::AudioMixer* sfx = sfxMixer.get()) sfx->SetFloat(MixerVolume, 0.f);
}

const VehicleSoundTrackDataSO* VehicleSoundController::EngineSound() const {
  if (const carController* vehicle = car.get()) {
    if (const VehicleSoundTrackDataSO* own = vehicle->engineSoundData.get()) return own;
  }
  return defaultEngineSound.get();
}

void VehicleSoundController::HandleVehicleLoad(carController* vehicle) {
  // Set before anything else, since EngineSound picks the sound through car.
  car = vehicle;
  engine::AudioSource* source = audioSource.get();
  if (!vehicle) {
    // Back in the garage: no vehicle to sound.
    if (source) source->Stop();
    return;
  }
  const VehicleSoundTrackDataSO* sound = EngineSound();
  if (engine::AudioMixer* mixer = engineAudioMixer.get(); mixer && sound) {
    mixer->SetFloat(engineVolumeParam, sound->attenuation);
  }
  if (source) {
    source->Stop();
    source->SetClip(sound ? sound->clip : nullptr);
    source->SetLoop(true);
    if (sound && sound->clip) source->Play();
  }
  // A new seed for each vehicle gives its pitch wobble a different course through the noise.
  noiseSeed = random.Range(-1.f, 1.f);
  noiseTime = 0.f;
}

void VehicleSoundController::HandleGameStart() {
  isRunning = true;
  // Cleared before unmuting, so a run that ended with a dry tank does not carry its silence into
  // this one.
  isOutOfFuel = false;
  UnmuteEngine();
}

void VehicleSoundController::HandleGameEnd() {
  isRunning = false;
  MuteEngine();
}

void VehicleSoundController::HandleGameFail(FailCause /*cause*/) {
  isRunning = false;
  MuteEngine();
}

void VehicleSoundController::Update() {
  if (isRunning) {
    if (const carController* vehicle = car.get()) {
      // A vehicle without special moves leaves isOutOfFuel as it was last written.
      if (const CarSpecialMoves* moves = CarSpecialMoves::Of(vehicle)) isOutOfFuel = moves->IsOutOfFuel();
      EaseInput(vehicle->moveVInput);
      UpdatePitch();
    }
    // Outside the vehicle test, so the mute option is followed during a run even when no vehicle
    // is set.
    FollowMuteState();
  }
  FollowSoloOption();
}

void VehicleSoundController::EaseInput(float v) {
  if (lastInput != NoInputSeen && lastInput != v) inputTimer = 0.f;
  const float a = _inputDelay > 0.f ? (_inputDelay - inputTimer) / _inputDelay : 0.f;
  smoothedInput = v == 0.f ? a : v * (1.f - a);
  if (inputTimer < _inputDelay) {
    inputTimer += GameTime::DeltaTime();
  } else if (inputTimer > _inputDelay) {
    // A frame can carry the timer past the delay, which makes a slightly negative for one call;
    // the Clamp01 in UpdatePitch keeps the load in range meanwhile.
    inputTimer = _inputDelay;
  }
  lastInput = v;
}

// Noise 0.5 is neutral. With pitches 0.8 to 1.6, load 0.5 and pitchRange 0.04, noise 0, 0.5 and 1
// give 1.16, 1.2 and 1.24. Without a sound the base pitch is 1 at any load.
float VehicleSoundController::PitchFor(float load, float noise) const {
  const VehicleSoundTrackDataSO* sound = EngineSound();
  const float minPitch = sound ? sound->minPitch : 1.f;
  const float maxPitch = sound ? sound->maxPitch : 1.f;
  return minPitch + load * (maxPitch - minPitch) + (2.f * pitchRange * engine::Mathf::Clamp01(noise) - pitchRange);
}

void VehicleSoundController::UpdatePitch() {
  // Update calls this only after finding car set; the dereference depends on that.
  const carController& vehicle = *car;
  noiseTime += perlinSpeed * GameTime::DeltaTime();
  const float noise = engine::Mathf::PerlinNoise(noiseSeed, noiseTime);
  // A speed ratio of 0.5 with the pedal fully eased in gives 0.1 + 0.8 = 0.9. Reverse counts like
  // forward because of the absolute value.
  const float load = engine::Mathf::Clamp01(SpeedShare * vehicle.soundSpeedRatio + PedalShare * std::abs(smoothedInput));
  const float factor = vehicle.grounded && !vehicle.isSkipping ? 1.f : AirPitchFactor;
  // The air factor multiplies the finished pitch, so it may exceed the sound's maxPitch: 1.6
  // becomes 1.92.
  lastPitch = factor * PitchFor(load, noise);
  if (engine::AudioMixer* mixer = engineAudioMixer.get()) mixer->SetFloat(enginePitchParam, lastPitch);
}

void VehicleSoundController::FollowMuteState() {
  // Acts only when the wanted state differs from isMuted, so a snapshot transition is not started
  // again on every frame.
  const bool silence = MuteOption() || isOutOfFuel;
  if (!isMuted && silence) {
    MuteEngine();
  } else if (isMuted && !silence) {
    UnmuteEngine();
  }
}

void VehicleSoundController::FollowSoloOption() {
  const AudioConfigSO* config = audioConfig.get();
  const bool solo = config && config->SoloEngineSounds();
  if (isSoloActive && !solo) {
    UnsoloEngine();
  } else if (!isSoloActive && solo) {
    SoloEngine();
  }
}

}  // namespace crag
