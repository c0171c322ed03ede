#pragma once
// A run's bookkeeping as the game scene builds it (hub first, then run counters, fuel bookkeeping and resources),
// a fuel gauge that records what the tank shows on it, and a test vehicle: a box body without gravity carrying
// carController, its fuel tank and its special moves, on the virtual clock at one physics step per frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/audio/AudioConfigSO.h"
#include "framework/audio/AudioController.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "game/flow/BonusController.h"
#include "game/flow/FuelController.h"
#include "game/vehicle/CarConfigSO.h"
#include "game/vehicle/CarSpecialMoves.h"
#include "game/vehicle/FuelGauge.h"
#include "game/vehicle/FuelTank.h"
#include "game/vehicle/carController.h"
#include "tests/framework/sound/SoundTestKit.h"
#include "tests/game/flow/FlowFixture.h"

namespace crag::testing {

class RecordingGauge : public FuelGauge {
 public:
  void SetFuelMeter(float fuel, float capacity) override { shown.push_back(capacity > 0.f ? fuel / capacity : 0.f); }
  void PlayAnimation(int parameter) override { triggers.push_back(parameter); }
  void PlayAnimation(int parameter, bool value) override { bools.emplace_back(parameter, value); }
  void ResetAnimation(int parameter) override { resets.push_back(parameter); }
  void OnEnable() override { BecomeCurrent(); }
  void OnDisable() override { LeaveCurrent(); }

  std::vector<float> shown;
  std::vector<int> triggers;
  std::vector<std::pair<int, bool>> bools;
  std::vector<int> resets;
};

class CollectiblesFixture : public FlowFixture {
 protected:
  CollectiblesFixture() { clock().SetFrameSeconds(0.02f); }

  void MakeScene(bool withGauge = true) {
    MakeHub();
    bonus = MakeComponent<BonusController>("BonusController");
    fuel = MakeComponent<FuelController>("FuelController");
    resources = MakeComponent<NorvaneResourceManager>("Resources");
    if (withGauge) gauge = MakeComponent<RecordingGauge>("FuelGauge");
    config = engine::AssetDatabase::AddConfig("test_car", std::make_unique<CarConfigSO>());
  }

  // A vehicle ready for a run, its tank full, standing at `at`.
  carController* MakeVehicle(float capacity = 100.f, engine::Vector3 at = {}) {
    engine::GameObject* root = world().CreateGameObject("Vehicle");
    root->transform()->SetPosition(at);
    root->SetActive(false);
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    root->AddComponent<engine::BoxCollider>();
    auto* car = root->AddComponent<carController>();
    car->config = config;
    car->rb = body;
    root->AddComponent<FuelTank>()->tankCapacity = capacity;
    root->AddComponent<CarSpecialMoves>();
    root->SetActive(true);
    CarSpecialMoves::Of(car)->MakeCarReady();
    Frames(1);  // the tank starts and finds the gauge
    return car;
  }

  static FuelTank* TankOf(const carController* car) { return car->GetComponent<FuelTank>(); }

  // The scene's audio controller, playing effects through the effects mixer.
  void MakeAudio() {
    sfxMixer = engine::AudioMixer::Load("SfxMixer");
    engine::GameObject* sfxTemplate = world().CreateTemplate("SfxSource");
    sfxTemplate->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    engine::GameObject* go = world().CreateGameObject("AudioController");
    go->SetActive(false);
    auto* audio = go->AddComponent<AudioController>();
    engine::GameObject* music = world().CreateGameObject("Music", go->transform());
    music->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    audio->_musicAudioSource = music->GetComponent<engine::AudioSource>();
    audio->_baseSfxSource = sfxTemplate;
    audio->_audioConfig = engine::AssetDatabase::AddConfig("audio_config", std::make_unique<AudioConfigSO>());
    audio->musicMixer = sfxMixer;
    audio->sfxMixer = sfxMixer;
    go->SetActive(true);
  }
  // An effect of one clip lasting `seconds`.
  SoundPlayerSO* Effect(const std::string& name, float seconds) {
    auto sound = std::make_unique<SoundDataSO>();
    sound->_audioClip = LevelClip(name + "_clip", 0.5f, seconds);
    SoundDataSO* data = engine::AssetDatabase::AddConfig(name + "_clip", std::move(sound));
    auto player = std::make_unique<SoundPlayerSO>();
    player->_sounds = {data};
    player->_audioMixer = sfxMixer;
    player->audioMixerName = sfxMixer->name();
    return engine::AssetDatabase::AddConfig(name, std::move(player));
  }

  BonusController* bonus = nullptr;
  FuelController* fuel = nullptr;
  NorvaneResourceManager* resources = nullptr;
  RecordingGauge* gauge = nullptr;
  CarConfigSO* config = nullptr;
  engine::AudioMixer* sfxMixer = nullptr;
};

}  // namespace crag::testing
