/*
 * Assembles the run's extra parts and returns pointers to them in one struct. BuildRunExtras makes
 * the engine sound as an object of its own and hangs the booster buttons, bonus texts and tutorial
 * from the HUD transform it is given. The order carries data: the boosters must exist before the
 * tutorial, which receives their objects in its hide list, and the tutorial must exist before the
 * pedals can be given it. The bonus texts and the engine sound are each wired while inactive and
 * switched on last.
 */
#include "content/boosters/RunExtras.h"

#include <utility>

#include "content/boosters/BoosterButtons.h"
#include "content/boosters/HudPieces.h"
#include "content/boosters/TutorialHud.h"
#include "content/parallax/StageDirt.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "framework/audio/AudioConfigSO.h"
#include "game/boosters/JumpBoosterInGame.h"
#include "game/boosters/NitroBoosterInGame.h"
#include "game/boosters/SkipBoosterInGame.h"
#include "game/tutorial/TutorialController.h"
#include "game/vehicle/InputPedalButton.h"
#include "game/vehicle/MultiplierTextAnimator.h"
#include "game/vehicle/VehicleSoundController.h"

namespace crag {
namespace {

// Air-time and flip texts under the distance ruler, hidden until a bonus pops them.
MultiplierTextAnimator* BuildBonusTexts(engine::Transform* hud) {
  engine::GameObject* root = engine::UIFactory::CreateRect("BonusTexts", hud, {480.f, 100.f})->gameObject();
  // Kept inactive until the fields below are filled, so that the animator wakes with its texts and
  // configs in place.
  root->SetActive(false);
  hud::Place(engine::RectTransform::Of(root), {0.5f, 1.f}, {0.f, -130.f});
  engine::Text* airTime = hud::Label("AirTimeText", root->transform(), "", 28, hud::Hex("#FFC107"), {480.f, 44.f});
  hud::Place(hud::RectOf(airTime), {0.5f, 1.f}, {0.f, 0.f});
  engine::Text* flip = hud::Label("FlipText", root->transform(), "", 28, engine::Color::white(), {480.f, 44.f});
  // The two 44-high lines are placed 56 apart, which leaves a gap of 12 and uses up the root's
  // height exactly: 56 + 44 = 100.
  hud::Place(hud::RectOf(flip), {0.5f, 1.f}, {0.f, -56.f});
  // One line each, its label enlarged by a size tag: never cut to fit the box.
  for (engine::Text* text : {airTime, flip}) {
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    text->gameObject()->SetActive(false);
  }

  auto* texts = root->AddComponent<MultiplierTextAnimator>();
  texts->airTimeText = airTime;
  texts->flipText = flip;
  texts->bonusDataSO = engine::AssetDatabase::LoadConfig<BonusDataSO>("bonus_data");
  texts->airTimeMultiplierAnimationSO = engine::AssetDatabase::LoadConfig<MultiplierAnimationSO>("multiplier_airtime");
  texts->backFlipMultiplierAnimationSO = engine::AssetDatabase::LoadConfig<MultiplierAnimationSO>("multiplier_backflip");
  texts->frontFlipMultiplierAnimationSO = engine::AssetDatabase::LoadConfig<MultiplierAnimationSO>("multiplier_frontflip");
  root->SetActive(true);
  return texts;
}

// The engine's looped sound through the engine mixer's run gate, muted until a run starts.
VehicleSoundController* BuildVehicleSound() {
  engine::GameObject* go = engine::GameObject::Create("VehicleSound");
  go->SetActive(false);
  engine::AudioMixer* engineMixer = engine::AudioMixer::Load("EngineMixer");
  auto* source = go->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(true);
  const auto groups = engineMixer->FindMatchingGroups("Running");
  // With no group of that name the source keeps its default output; the check avoids reading the
  // front of an empty list.
  if (!groups.empty()) source->SetOutputAudioMixerGroup(groups.front());
  auto* sound = go->AddComponent<VehicleSoundController>();
  sound->audioSource = source;
  sound->engineAudioMixer = engineMixer;
  // Both snapshots come from the mixer that was searched for the source's group, so a change
  // between them acts on this sound.
  sound->mutedSnapshot = engineMixer->FindSnapshot("Muted");
  sound->enabledSnapshot = engineMixer->FindSnapshot("Enabled");
  sound->musicMixer = engine::AudioMixer::Load("MusicMixer");
  sound->sfxMixer = engine::AudioMixer::Load("SfxMixer");
  sound->transitionTime = 0.3f;
  sound->audioConfig = engine::AssetDatabase::LoadConfig<AudioConfigSO>("audio_config");
  sound->perlinSpeed = 1.5f;
  sound->pitchRange = 0.04f;
  sound->defaultEngineSound = engine::AssetDatabase::LoadConfig<VehicleSoundTrackDataSO>("engine_sound_jeep");
  go->SetActive(true);
  return sound;
}

// The HUD's pedals wake before the tutorial does, so they are handed it rather than left to look it up.
void HandTutorialToPedals(engine::Transform* node, TutorialController* tutorial) {
  if (auto* pedal = node->gameObject()->GetComponent<InputPedalButton>()) pedal->tutorial = tutorial;
  // Walks the whole subtree depth first, so a pedal is found however deeply it is nested, and
  // nodes without one are just passed through.
  for (engine::Transform* child : node->children()) HandTutorialToPedals(child, tutorial);
}

}  // namespace

RunExtras BuildRunExtras(engine::Transform* hud, std::vector<engine::Ref<engine::GameObject>> hiddenDuringTutorial) {
  RegisterStageDirtTemplates();
  RunExtras extras;
  extras.engineSound = BuildVehicleSound();
  const BoosterButtons boosters = BuildBoosterButtons(hud);
  extras.jump = boosters.jump;
  extras.nitro = boosters.nitro;
  extras.skip = boosters.skip;
  extras.bonusTexts = BuildBonusTexts(hud);
  // The three boosters have different types, so they are cast to their shared base to fit in one
  // braced list.
  for (engine::Component* booster : {static_cast<engine::Component*>(extras.jump), static_cast<engine::Component*>(extras.nitro),
                                     static_cast<engine::Component*>(extras.skip)}) {
    hiddenDuringTutorial.emplace_back(booster->gameObject());
  }
  // The list was taken by value, so the additions above leave the caller's copy alone; it is given
  // away here and must not be read afterwards.
  extras.tutorial = BuildTutorialHud(hud, std::move(hiddenDuringTutorial));
  HandTutorialToPedals(hud, extras.tutorial);
  return extras;
}

}  // namespace crag
