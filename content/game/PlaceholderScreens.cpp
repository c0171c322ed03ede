/*
 * Builds the plain garage screen in code and registers the builder as a template, which is later
 * looked up by name. The builder sets up the screen and its panel first, then hangs a card with a
 * title, a summary and a play button on it. The summary text and the music are handed to the
 * behaviour on the root, which uses them when it is enabled.
 */
#include "content/game/PlaceholderScreens.h"

#include <string>

#include "content/game/PlaceholderGarageScreen.h"
#include "content/menuscreens/MenuScreenTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/screens/NorvaneScreen.h"

namespace crag {
namespace {

using engine::Color;
using engine::Vector2;

// The garage sits above the in-game screen (sort order 0) while the latter is taken away.
constexpr int garageOrder = 1;

// A string that cannot be parsed gives white instead of an error.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

// The screen component on the root, and the root's panel to build on.
engine::Transform* MakeScreen(engine::GameObject& root, std::string_view name, int sortOrder) {
  auto* screen = root.AddComponent<NorvaneScreen>();
  screen->_name = std::string(name);
  screen->_sortOrder = sortOrder;
  screen->Reset();
  // The root's first child serves as the panel. It is fetched only after Reset and used untested,
  // so it must exist by then.
  engine::Transform* panel = root.transform()->GetChild(0);
  auto* rect = engine::RectTransform::Of(panel->gameObject());
  // Anchors in opposite corners with a zero size delta make the panel fill its parent at any size.
  rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rect->SetSizeDelta({0.f, 0.f});
  return panel;
}

template <class Screen>
engine::Button* Button(const char* name, engine::Transform* parent, const char* label, Color color, Vector2 at,
                       Screen* screen, void (Screen::*onClick)()) {
  engine::Button* button = engine::UIFactory::CreateButton(name, parent, label, {240.f, 64.f}, color);
  button->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  // The listener is a member function of a component on the same template, registered under the
  // button's own name.
  button->onClick.AddPersistentListener(screen, onClick, name);
  return button;
}

void BuildGarage(engine::GameObject& root) {
  engine::Transform* panel = MakeScreen(root, PlaceholderScreens::GarageTemplate, garageOrder);
  engine::Image* card = engine::UIFactory::CreatePanel("Card", panel, Hex("#F5F7FA"), {520.f, 300.f});
  auto* screen = root.AddComponent<PlaceholderGarageScreen>();
  screen->music = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("music_garage");
  engine::Text* title = engine::UIFactory::CreateText("Title", card->transform(), "GARAGE", 48, Hex("#263238"),
                                                      engine::TextAnchor::MiddleCenter, {480.f, 70.f});
  title->SetFontStyle(engine::FontStyle::Bold);
  // Positions count from the card's centre. The card is 300 high, so its edges lie at 150 and
  // -150; the title covers 55 to 125, and the play button, 64 high about -75, covers -107 to -43.
  title->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 90.f});
  // Left empty here, as PlaceholderGarageScreen::OnEnable writes the text.
  screen->summary = engine::UIFactory::CreateText("Summary", card->transform(), "", 22, Hex("#455A64"),
                                                  engine::TextAnchor::MiddleCenter, {480.f, 40.f});
  screen->summary->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 25.f});
  Button("PlayButton", card->transform(), "PLAY", Hex("#4CAF50"), {0.f, -75.f}, screen,
         &PlaceholderGarageScreen::OnPlayClicked);
  MenuScreens::AddDailyRewardOpener(card->transform());
}

// Null when there is no root for the name or the root has no screen component.
NorvaneScreen* ScreenOf(std::string_view name) {
  engine::GameObject* root = engine::AssetDatabase::GetTemplate(name);
  return root ? root->GetComponent<NorvaneScreen>() : nullptr;
}

}  // namespace

void PlaceholderScreens::Register() {
  if (engine::AssetDatabase::HasTemplate(GarageTemplate)) return;
  engine::AssetDatabase::RegisterTemplate(std::string(GarageTemplate), BuildGarage);
}

NorvaneScreen* PlaceholderScreens::Garage() { return ScreenOf(GarageTemplate); }

}  // namespace crag
