#pragma once
// The engine sound of the vehicle in use: one looped clip whose pitch follows the engine's load (a fifth from
// the speed, four fifths from the pedal, eased in and out over _inputDelay) between the vehicle's minimum and
// maximum pitch, with Perlin noise of pitchRange so it never drones, and 1.2 times higher while the wheels are
// off the ground or throwing dirt. The engine mixer switches between its enabled and muted snapshots: muted
// outside runs, when the run fails or ends, while the tank is dry and while the mute debug option is on. The solo
// debug option silences the music and effects mixers, in and out of runs.
//
// The vehicle loader announces each new vehicle; at a return to the garage it announces none, and the engine
// then goes quiet until the next vehicle. Whether the tank is dry is read from the vehicle's moves each frame
// (isOutOfFuel may also be written directly).

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Random.h"
#include "framework/audio/AudioConfigSO.h"
#include "game/flow/FailCause.h"
#include "game/vehicle/VehicleSoundTrackDataSO.h"

namespace crag {

class carController;

class VehicleSoundController : public engine::Behaviour {
 public:
  static constexpr float NoInputSeen = -10.f;
  static constexpr float SpeedShare = 0.2f;
  static constexpr float PedalShare = 0.8f;
  static constexpr float AirPitchFactor = 1.2f;
  static constexpr float SilentVolume = -80.f;
  static constexpr std::string_view MixerVolume = "Volume";

  VehicleSoundController() = default;
  // Designer fields only: the copy hears no vehicle until one is announced.
  VehicleSoundController(const VehicleSoundController& other);

  // The stored controller, else the live one found in the scene (then kept); null when there is none.
  [[nodiscard]] static VehicleSoundController* Instance();

  // ---- designer data ----
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::AudioMixerSnapshot> mutedSnapshot;
  engine::Ref<engine::AudioMixerSnapshot> enabledSnapshot;
  engine::Ref<engine::AudioMixer> musicMixer;
  engine::Ref<engine::AudioMixer> sfxMixer;
  float transitionTime = 0.25f;
  engine::Ref<AudioConfigSO> audioConfig;
  engine::Ref<engine::AudioMixer> engineAudioMixer;
  std::string engineVolumeParam{"Volume"};
  std::string enginePitchParam{"Pitch"};
  float perlinSpeed = 1.5f;
  float pitchRange = 0.04f;
  float _inputDelay = 0.35f;
  // The sound of a vehicle that carries none of its own.
  engine::Ref<VehicleSoundTrackDataSO> defaultEngineSound;

  // ---- state ----
  engine::Ref<carController> car;
  bool isRunning = false;
  bool isMuted = false;
  bool isSoloActive = false;
  float noiseSeed = 0.f;
  float noiseTime = 0.f;
  bool isOutOfFuel = false;
  float inputTimer = 0.f;
  float smoothedInput = 0.f;
  float lastInput = NoInputSeen;

  void MuteEngine();
  void UnmuteEngine();
  void SoloEngine();
  void UnsoloEngine();

  void HandleVehicleLoad(carController* vehicle);
  void HandleGameStart();
  void HandleGameEnd();
  void HandleGameFail(FailCause cause);

  // The engine sound of the vehicle in use (its own, else the default); null when there is none.
  [[nodiscard]] const VehicleSoundTrackDataSO* EngineSound() const;
  // The pitch for a load in 0..1 and a noise value in 0..1, before the air factor.
  [[nodiscard]] float PitchFor(float load, float noise) const;
  [[nodiscard]] float LastPitch() const { return lastPitch; }

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void EaseInput(float v);
  void UpdatePitch();
  void FollowMuteState();
  void FollowSoloOption();
  [[nodiscard]] bool MuteOption() const;

  static inline engine::Ref<VehicleSoundController> instance;

  engine::Random random{0x5eedu};
  float lastPitch = 0.f;
  engine::SubscriptionSet listeners;
};

}  // namespace crag
