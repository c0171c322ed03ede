/*
 * Builds the AudioController object with its music source as a child, and registers the template
 * that the controller receives as its base effect source. The root is inactive while its fields
 * are filled, so the controller wakes fully wired.
 */
#include "content/game/GameAudio.h"

#include "engine/asset/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/audio/AudioConfigSO.h"
#include "framework/audio/AudioController.h"

namespace crag {

namespace {

constexpr const char* SfxSourceTemplate = "SfxSource";

void BuildSfxSource(engine::GameObject& root) { root.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false); }

}  // namespace

AudioController* BuildGameAudio() {
  // The name is registered once; on a later call, such as a rebuild of the scene, the existing
  // template is reused.
  if (!engine::AssetDatabase::HasTemplate(SfxSourceTemplate)) {
    engine::AssetDatabase::RegisterTemplate(SfxSourceTemplate, BuildSfxSource);
  }
  engine::GameObject* root = engine::GameObject::Create("AudioController");
  root->SetActive(false);
  auto* controller = root->AddComponent<AudioController>();
  auto* music = engine::GameObject::Create("Music", root->transform())->AddComponent<engine::AudioSource>();
  // Activating the root below must not start the music by itself.
  music->SetPlayOnAwake(false);
  controller->_musicAudioSource = music;
  controller->_baseSfxSource = engine::AssetDatabase::GetTemplate(SfxSourceTemplate);
  controller->_audioConfig = engine::AssetDatabase::LoadConfig<AudioConfigSO>("audio_config");
  controller->musicMixer = engine::AudioMixer::Load("MusicMixer");
  controller->sfxMixer = engine::AudioMixer::Load("SfxMixer");
  root->SetActive(true);
  return controller;
}

}  // namespace crag
