/*
 * Builds the three booster buttons of the run HUD and connects each to its game component.
 * BuildButton makes the common parts and returns pointers to them; BuildBoosterButtons then adds
 * the booster component, hands it its config and the parts it drives, and binds the click. The
 * buttons stay inactive through all of this and are activated together at the end.
 */
#include "content/boosters/BoosterButtons.h"

#include "content/boosters/HudPieces.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "framework/audio/AudioBehaviourPlayer.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/boosters/JumpBoosterInGame.h"
#include "game/boosters/NitroBoosterInGame.h"
#include "game/boosters/SkipBoosterInGame.h"

namespace crag {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using hud::Hex;

constexpr float kButtonSize = 92.f;

// What every booster button has.
struct ButtonParts {
  engine::Button* button = nullptr;
  GameObject* visuals = nullptr;
  GameObject* ring = nullptr;
  engine::Image* dial = nullptr;
  engine::Text* count = nullptr;
};

// Returns the button inactive, so the caller has to activate it once its component is wired.
// Everything visible hangs under the Visuals child, which lets a booster hide its looks without
// switching off the button object that carries the component.
ButtonParts BuildButton(engine::Transform* hud, const char* name, const char* caption, Color color, Vector2 anchor,
                        Vector2 offset) {
  ButtonParts parts;
  // The button's own colour is fully transparent; the round face below becomes its target graphic
  // instead. The discs and labels on top all refuse raycasts, so they do not take the click from
  // the button.
  parts.button = engine::UIFactory::CreateButton(name, hud, "", {kButtonSize, kButtonSize}, Color(1.f, 1.f, 1.f, 0.f));
  GameObject* go = parts.button->gameObject();
  go->SetActive(false);  // wired before it wakes
  hud::Place(hud::RectOf(parts.button), anchor, offset);
  // The factory's own label is not used, since the caption is a separate label under Visuals. The
  // lookup may find nothing, hence the check.
  if (engine::Transform* label = go->transform()->Find("Text")) label->gameObject()->SetActive(false);

  parts.visuals = engine::UIFactory::CreateRect("Visuals", go->transform(), {kButtonSize, kButtonSize})->gameObject();
  // At 92 + 22 = 114 across, the ring shows 11 units beyond the face on each side.
  engine::Image* ring = hud::Disc("Ring", parts.visuals->transform(), Color(color.r, color.g, color.b, 0.45f),
                                  kButtonSize + 22.f);
  ring->SetRaycastTarget(false);
  parts.ring = ring->gameObject();
  hud::Animate(parts.ring, "BoosterPulse");
  // Hidden until the booster component, which receives it as its animation object, turns it on.
  parts.ring->SetActive(false);

  engine::Image* face = hud::Disc("Face", parts.visuals->transform(), color, kButtonSize);
  face->SetRaycastTarget(false);
  parts.button->SetTargetGraphic(face);
  hud::Label("Caption", parts.visuals->transform(), caption, 18, Color::white(), {kButtonSize, 30.f});

  parts.dial = hud::Disc("Dial", parts.visuals->transform(), Color(0.f, 0.f, 0.f, 0.45f), kButtonSize);
  // A radial fill lets the component show a fraction of the disc as a pie slice over the face.
  parts.dial->SetType(engine::Image::Type::Filled);
  parts.dial->SetFillMethod(engine::Image::FillMethod::Radial360);
  parts.dial->SetRaycastTarget(false);
  parts.dial->gameObject()->SetActive(false);

  engine::Image* badge = hud::Disc("Badge", parts.visuals->transform(), Hex("#263238"), 34.f);
  badge->SetRaycastTarget(false);
  // Anchor and pivot are both the top right corner, so the positive offset pushes the badge 4
  // units out past it.
  hud::Place(hud::RectOf(badge), {1.f, 1.f}, {4.f, 4.f});
  parts.count = hud::Label("Count", badge->transform(), "0", 18, Hex("#FFC107"), {34.f, 34.f});
  return parts;
}

}  // namespace

BoosterButtons BuildBoosterButtons(engine::Transform* hud) {
  BoosterButtons made;
  // Above the pedals, clear of the screens' bar at the bottom centre.
  const float abovePedal = hud::kMargin + hud::kPedalSize + 20.f;
  // Centres the smaller button over the pedal's width: 18 + (150 - 92) / 2 = 47 from the screen
  // edge, which puts both centres 93 in. It is negative for the right edge; the skip button
  // negates it for the left.
  const float inset = -(hud::kMargin + (hud::kPedalSize - kButtonSize) * 0.5f);

  ButtonParts jump = BuildButton(hud, "JumpBooster", "JUMP", Hex("#42A5F5"), {1.f, 0.f}, {inset, abovePedal});
  made.jump = jump.button->gameObject()->AddComponent<JumpBoosterInGame>();
  made.jump->configSo = engine::AssetDatabase::LoadConfig<JumpBoosterConfigSO>("jump_booster_config");
  made.jump->amountText = jump.count;
  made.jump->fillImage = jump.dial;
  made.jump->jumpAnimation = jump.ring;
  made.jump->boosterObject = jump.visuals;
  jump.button->onClick.AddPersistentListener(made.jump, &JumpBoosterInGame::Jump, "Jump");

  // Sits one button height and a gap of 24 above jump: 188 + 92 + 24 = 304 from the bottom.
  ButtonParts nitro = BuildButton(hud, "NitroBooster", "NITRO", Hex("#FF7043"), {1.f, 0.f},
                                  {inset, abovePedal + kButtonSize + 24.f});
  made.nitro = nitro.button->gameObject()->AddComponent<NitroBoosterInGame>();
  made.nitro->configSO = engine::AssetDatabase::LoadConfig<NitroBoosterConfigSO>("nitro_booster_config");
  made.nitro->_amountText = nitro.count;
  made.nitro->fillImage = nitro.dial;
  made.nitro->nitroAnimation = nitro.ring;
  made.nitro->boosterObject = nitro.visuals;
  // Parented to the button rather than to Visuals, so hiding the visuals does not deactivate the
  // sound object. The button is still inactive here, so the sound is assigned before the player
  // can wake.
  auto* loop = engine::GameObject::Create("NitroLoop", nitro.button->transform())->AddComponent<AudioBehaviourPlayer>();
  loop->_soundPlayer = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_nitro_loop");
  made.nitro->loopingSound = loop;
  nitro.button->onClick.AddPersistentListener(made.nitro, &NitroBoosterInGame::Boost, "Boost");

  ButtonParts skip = BuildButton(hud, "SkipBooster", "SKIP", Hex("#AB47BC"), {0.f, 0.f}, {-inset, abovePedal});
  made.skip = skip.button->gameObject()->AddComponent<SkipBoosterInGame>();
  made.skip->configSO = engine::AssetDatabase::LoadConfig<SkipBoosterConfigSO>("skip_booster_config");
  made.skip->_amountText = skip.count;
  // Unlike the other two, the skip component is given neither the dial nor the visuals; the ring
  // is its only animated part.
  made.skip->animationObject = skip.ring;
  engine::Text* reason = hud::Label("Reason", skip.button->transform(), "", 16, Color::white(), {180.f, 24.f});
  hud::Place(hud::RectOf(reason), {0.5f, 1.f}, {0.f, -28.f});  // just above the button
  reason->gameObject()->SetActive(false);
  made.skip->reasonText = reason;
  skip.button->onClick.AddPersistentListener(made.skip, &SkipBoosterInGame::Skip, "Skip");

  // Activation comes last: any earlier, a component could wake with its config, texts or images
  // still null.
  for (engine::Button* button : {jump.button, nitro.button, skip.button}) button->gameObject()->SetActive(true);
  return made;
}

}  // namespace crag
