/*
 * Builds the tutorial's hint cards, pointers and hold buttons under one stretched root and stores
 * them in the TutorialController added to that root. The cards must come before the hold buttons,
 * because each button takes a card as its target. The root stays inactive until the references,
 * the hide list and the config are set, so the controller wakes with all of them.
 */
#include "content/boosters/TutorialHud.h"

#include "content/boosters/HudPieces.h"
#include "content/boosters/TutorialHoldButton.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/levels/TutorialConfigSO.h"
#include "game/tutorial/TutorialController.h"

namespace crag {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using hud::Hex;

// These are anchors, not positions: the bottom-left and bottom-right corners of the parent. The
// helpers below compare x with 0.5 to choose a side, so 0 means left and 1 means right.
constexpr Vector2 kLeftPedal{0.f, 0.f};
constexpr Vector2 kRightPedal{1.f, 0.f};
// The hints sit low between the pedals, each beside the pedal it speaks of, clear of the vehicle in the middle of
// the screen: a lesson's first hint on the bottom row, its second above it.
constexpr float kHintRow = hud::kMargin;
// A card is 64 high, so a step of 74 leaves 10 between the two rows.
constexpr float kSecondHintRow = hud::kMargin + 74.f;

GameObject* Card(engine::Transform* parent, const char* name, const char* text, Vector2 pedal, float y, Color accent) {
  engine::Image* card = engine::UIFactory::CreatePanel(name, parent, hud::kPanel, {300.f, 64.f}, 16);
  card->SetRaycastTarget(false);
  // The 300-wide cards stand 310 apart: centred on these offsets, the left one spans -305 to -5
  // and the right one 5 to 305, so they never overlap.
  hud::Place(hud::RectOf(card), {0.5f, 0.f}, {pedal.x < 0.5f ? -155.f : 155.f, y});
  engine::Image* stripe = engine::UIFactory::CreatePanel("Accent", card->transform(), accent, {8.f, 48.f}, 4);
  stripe->SetRaycastTarget(false);
  hud::Place(hud::RectOf(stripe), {0.f, 0.5f}, {10.f, 0.f});
  hud::Label("Text", card->transform(), text, 20, Color::white(), {270.f, 56.f});
  return card->gameObject();
}

GameObject* Pointer(engine::Transform* parent, const char* name, Vector2 anchor, Color color) {
  engine::Image* ring = hud::Disc(name, parent, Color(color.r, color.g, color.b, 0.6f), 70.f);
  ring->SetRaycastTarget(false);
  // 35 is half the ring's 70, so margin plus half a pedal minus 35 centres the ring on the pedal.
  // The sign flips at the right edge, where inward means towards negative x.
  const float inward = hud::kMargin + hud::kPedalSize * 0.5f - 35.f;
  hud::Place(hud::RectOf(ring), anchor, {anchor.x < 0.5f ? inward : -inward, hud::kMargin + hud::kPedalSize * 0.5f - 35.f});
  hud::Label("Arrow", ring->transform(), "TAP", 18, Color::white(), {70.f, 70.f});
  hud::Animate(ring->gameObject(), "TutorialPointer");
  return ring->gameObject();
}

// Covers its pedal while shown: the pedal's own label must not show through.
GameObject* HoldButton(engine::Transform* parent, const char* name, Vector2 anchor, Color color, GameObject* target,
                       std::vector<engine::KeyCode> keys) {
  // Lerping by 0.15 towards black keeps 85% of each channel: the gas green (76, 175, 80) becomes
  // about (65, 149, 68). Unlike the cards and pointers, the pad does not switch its raycasts off,
  // since presses must reach the button on it.
  engine::Image* pad = engine::UIFactory::CreatePanel(name, parent, Color::Lerp(color, Color::black(), 0.15f),
                                                      {hud::kPedalSize, hud::kPedalSize}, 28);
  hud::Place(hud::RectOf(pad), anchor, {anchor.x < 0.5f ? hud::kMargin : -hud::kMargin, hud::kMargin});
  hud::Label("Text", pad->transform(), "HOLD", 26, Color::white(), {hud::kPedalSize, 40.f});
  auto* button = pad->gameObject()->AddComponent<TutorialHoldButton>();
  button->target = target;
  button->keys = std::move(keys);
  return pad->gameObject();
}

}  // namespace

TutorialController* BuildTutorialHud(engine::Transform* hud, std::vector<engine::Ref<engine::GameObject>> hidden) {
  GameObject* root = engine::UIFactory::CreateRect("Tutorial", hud, {960.f, 540.f})->gameObject();
  engine::RectTransform::Of(root)->Stretch();
  root->SetActive(false);
  engine::Transform* t = root->transform();
  const Color gas = Hex("#4CAF50");
  const Color brake = Hex("#E53935");

  auto* tutorial = root->AddComponent<TutorialController>();
  tutorial->tutorialGasPanel = Card(t, "GasPanel", "GAS drives you forward", kRightPedal, kHintRow, gas);
  tutorial->tutorialGasHoldPanel = Card(t, "GasHoldPanel", "Hold GAS to keep going", kRightPedal, kSecondHintRow, gas);
  tutorial->tutorialGasRotatePanel =
      Card(t, "GasRotatePanel", "In the air, GAS lifts the nose", kRightPedal, kSecondHintRow, gas);
  tutorial->tutorialBrakePanel = Card(t, "BrakePanel", "BRAKE slows you and reverses", kLeftPedal, kHintRow, brake);
  tutorial->tutorialBrakeHoldPanel = Card(t, "BrakeHoldPanel", "Hold BRAKE", kLeftPedal, kSecondHintRow, brake);
  tutorial->tutorialBrakeRotatePanel =
      Card(t, "BrakeRotatePanel", "In the air, BRAKE tips the nose down", kLeftPedal, kSecondHintRow, brake);
  tutorial->tutorialGasRotatePointer = Pointer(t, "GasPointer", kRightPedal, gas);
  tutorial->tutorialBrakeRotatePointer = Pointer(t, "BrakePointer", kLeftPedal, brake);
  // On press and release the button passes this card to the tutorial. Gas uses its hold card while
  // brake uses its rotate card, so the two calls are not mirror images.
  tutorial->tutorialGasButton = HoldButton(t, "TutorialGasButton", kRightPedal, gas, tutorial->tutorialGasHoldPanel.get(),
                                           {engine::KeyCode::RightArrow, engine::KeyCode::D});
  tutorial->tutorialBrakeButton = HoldButton(t, "TutorialBrakeButton", kLeftPedal, brake,
                                             tutorial->tutorialBrakeRotatePanel.get(),
                                             {engine::KeyCode::LeftArrow, engine::KeyCode::A});
  // The list holds addresses of the controller's fields. The two basic cards and the hold buttons
  // are not in it and stay active here.
  for (auto* panel : {&tutorial->tutorialGasHoldPanel, &tutorial->tutorialGasRotatePanel, &tutorial->tutorialBrakeHoldPanel,
                      &tutorial->tutorialBrakeRotatePanel, &tutorial->tutorialGasRotatePointer,
                      &tutorial->tutorialBrakeRotatePointer}) {
    (*panel)->SetActive(false);  // each lesson shows its own
  }
  tutorial->deactivateListOnTutorial = std::move(hidden);
  tutorial->tutorialConfig = engine::AssetDatabase::LoadConfig<TutorialConfigSO>("tutorial_config");
  root->SetActive(true);
  return tutorial;
}

}  // namespace crag
