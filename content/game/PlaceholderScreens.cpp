#include "content/game/PlaceholderScreens.h"

#include <string>

#include "content/game/PlaceholderFailScreen.h"
#include "content/game/PlaceholderGarageScreen.h"
#include "content/game/PlaceholderInGameScreen.h"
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

// Sort orders: the garage sits above the in-game screen while the latter is taken away, the fail screen above both.
constexpr int inGameOrder = 0;
constexpr int garageOrder = 1;
constexpr int failOrder = 2;

Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

// The screen component on the root, and the root's panel to build on.
engine::Transform* MakeScreen(engine::GameObject& root, std::string_view name, int sortOrder) {
  auto* screen = root.AddComponent<NorvaneScreen>();
  screen->_name = std::string(name);
  screen->_sortOrder = sortOrder;
  screen->Reset();
  engine::Transform* panel = root.transform()->GetChild(0);
  auto* rect = engine::RectTransform::Of(panel->gameObject());
  rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rect->SetSizeDelta({0.f, 0.f});
  return panel;
}

engine::Text* Label(const char* name, engine::Transform* parent, std::string text, int size, Vector2 at,
                    Vector2 box = {600.f, 60.f}) {
  engine::Text* label = engine::UIFactory::CreateText(name, parent, std::move(text), size, Color::white(),
                                                      engine::TextAnchor::MiddleCenter, box);
  label->SetOutline(Color(0.f, 0.f, 0.f, 0.6f), 1.5f);
  label->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  return label;
}

template <class Screen>
engine::Button* Button(const char* name, engine::Transform* parent, const char* label, Color color, Vector2 at,
                       Screen* screen, void (Screen::*onClick)()) {
  engine::Button* button = engine::UIFactory::CreateButton(name, parent, label, {240.f, 64.f}, color);
  button->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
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
  title->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 90.f});
  screen->summary = engine::UIFactory::CreateText("Summary", card->transform(), "", 22, Hex("#455A64"),
                                                  engine::TextAnchor::MiddleCenter, {480.f, 40.f});
  screen->summary->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 25.f});
  Button("PlayButton", card->transform(), "PLAY", Hex("#4CAF50"), {0.f, -75.f}, screen,
         &PlaceholderGarageScreen::OnPlayClicked);
}

void BuildInGame(engine::GameObject& root) {
  MakeScreen(root, PlaceholderScreens::InGameTemplate, inGameOrder);
  auto* screen = root.AddComponent<PlaceholderInGameScreen>();
  screen->music = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("music_run");
}

void BuildFail(engine::GameObject& root) {
  engine::Transform* panel = MakeScreen(root, PlaceholderScreens::FailTemplate, failOrder);
  engine::Image* card = engine::UIFactory::CreatePanel("Card", panel, Color(0.f, 0.f, 0.f, 0.7f), {560.f, 320.f});
  auto* screen = root.AddComponent<PlaceholderFailScreen>();
  engine::Text* title = Label("Title", card->transform(), "RUN OVER", 44, {0.f, 105.f});
  title->SetFontStyle(engine::FontStyle::Bold);
  screen->summary = Label("Summary", card->transform(), "", 24, {0.f, 20.f}, {520.f, 80.f});
  Button("RetryButton", card->transform(), "RETRY", Hex("#4CAF50"), {-135.f, -95.f}, screen,
         &PlaceholderFailScreen::OnRetryClicked);
  Button("GarageButton", card->transform(), "GARAGE", Hex("#26C6DA"), {135.f, -95.f}, screen,
         &PlaceholderFailScreen::OnGarageClicked);
}

NorvaneScreen* ScreenOf(std::string_view name) {
  engine::GameObject* root = engine::AssetDatabase::GetTemplate(name);
  return root ? root->GetComponent<NorvaneScreen>() : nullptr;
}

}  // namespace

void PlaceholderScreens::Register() {
  if (engine::AssetDatabase::HasTemplate(GarageTemplate)) return;
  engine::AssetDatabase::RegisterTemplate(std::string(GarageTemplate), BuildGarage);
  engine::AssetDatabase::RegisterTemplate(std::string(InGameTemplate), BuildInGame);
  engine::AssetDatabase::RegisterTemplate(std::string(FailTemplate), BuildFail);
}

NorvaneScreen* PlaceholderScreens::Garage() { return ScreenOf(GarageTemplate); }
NorvaneScreen* PlaceholderScreens::InGame() { return ScreenOf(InGameTemplate); }
NorvaneScreen* PlaceholderScreens::Fail() { return ScreenOf(FailTemplate); }

}  // namespace crag
