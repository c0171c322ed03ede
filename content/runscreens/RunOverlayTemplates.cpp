/*
 * Builds four of the run's screens in code and registers each builder under its screen name. A
 * builder receives the template's root object, makes the panel and widgets under it, adds the
 * controller and, where the controller needs them, stores buttons, sounds and other screens'
 * templates in its fields. One screen finds another through runkit::TemplateOf while its builder
 * runs, so the order of registration matters. What the buttons do is up to the controllers; the
 * builders hold layout and wiring.
 */
#include "content/runscreens/RunOverlayTemplates.h"

#include "content/menuscreens/MenuScreenTemplates.h"
#include "content/runscreens/RunScreenKit.h"
#include "content/runscreens/RunScreenTemplates.h"
#include "content/screens/ScreenTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/sound/SoundDataSO.h"
#include "framework/sound/SoundPlayerSO.h"
#include "menus/run/AdBreakScreenController.h"
#include "menus/run/DoubleBonusRewardScreenController.h"
#include "menus/run/InGameScreenController.h"
#include "menus/run/PauseScreenController.h"

namespace crag {
namespace {

using runkit::Hex;
using runkit::Label;

// The gap at 2 belongs to the fail screen, which is registered elsewhere. Keep these numbers in
// step with the sort order list in RunScreenTemplates.h.
constexpr int inGameOrder = 0;
constexpr int pauseOrder = 3;
constexpr int offerOrder = 4;
constexpr int adBreakOrder = 5;

SoundPlayerSO* Click() { return engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_button_click"); }

void BuildInGameScreen(engine::GameObject& root) {
  NorvaneScreen* screen = root.AddComponent<NorvaneScreen>();
  screen->_name = std::string(RunScreens::InGame);
  screen->_sortOrder = inGameOrder;
  // Comes after the name and sort order are set and before the panel is fetched: GetChild(0) needs
  // a child on the root, and no other step of this builder adds one.
  screen->Reset();
  engine::Transform* panel = root.transform()->GetChild(0);
  engine::RectTransform::Of(panel->gameObject())->SetSizeDelta({960.f, 540.f});
  auto* hud = root.AddComponent<InGameScreenController>();
  // Top right, under the coin and diamond counters of the run HUD.
  engine::Button* pause = engine::UIFactory::CreateButton("PauseButton", panel, "II", {64.f, 64.f},
                                                          engine::Color(0.f, 0.f, 0.f, runkit::RunPanelAlpha));
  auto* rect = pause->GetComponent<engine::RectTransform>();
  // Anchor and pivot are both the top right corner, so the position is the offset between the two
  // corners: the button's right edge lies 16 inside the panel's, and its 64 units of height run
  // from 118 to 182 below the top.
  rect->SetAnchors({1.f, 1.f}, {1.f, 1.f});
  rect->SetPivot({1.f, 1.f});
  rect->SetAnchoredPosition({-16.f, -118.f});
  hud->pauseButton = pause;
  hud->pauseScreen = runkit::TemplateOf(RunScreens::Pause);
  hud->universalButtonSound = Click();
  hud->inGameMusic = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("music_run");
  hud->ambienceSoundPlayer = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("ambience_run");
  hud->ambienceSoundData = engine::AssetDatabase::LoadConfig<SoundDataSO>("sound_ambience");
}

void BuildPauseScreen(engine::GameObject& root) {
  engine::Transform* panel = runkit::PopScreen(root, RunScreens::Pause, pauseOrder, true);
  auto* pause = root.AddComponent<PauseScreenController>();
  engine::Image* card = runkit::RunPanel("Card", panel, {420.f, 400.f});
  engine::Transform* c = card->transform();
  Label("Title", c, "PAUSED", 44, {0.f, 150.f}, {360.f, 60.f}, true);
  // These buttons are only handed to the controller's fields and get no listener here, unlike
  // those of the offer screen. The 60-high rows are 72 apart (-6, -78, -150), which leaves 12
  // between them.
  pause->closeButton = runkit::Button("PauseCloseButton", c, "X", Hex("#E53935"), {176.f, 166.f}, {52.f, 52.f});
  pause->resumeButton = runkit::Button("ResumeButton", c, "RESUME", Hex("#4CAF50"), {0.f, 70.f}, {300.f, 64.f});
  pause->restartButton = runkit::Button("PauseRestartButton", c, "RESTART", Hex("#26C6DA"), {0.f, -6.f}, {300.f, 60.f});
  pause->settingsButton = runkit::Button("PauseSettingsButton", c, "SETTINGS", Hex("#607D8B"), {0.f, -78.f}, {300.f, 60.f});
  pause->exitButton = runkit::Button("ExitButton", c, "GARAGE", Hex("#E53935"), {0.f, -150.f}, {300.f, 60.f});
  pause->universalButtonSound = Click();
  pause->negativeButtonSound = Click();
  pause->inGameLoadingScreen = runkit::TemplateOf(LoadingCurtainTemplate);
  // The settings screen is optional: without its template the field keeps its default. The loading
  // curtain above is fetched with no such test, so it has to be registered earlier, as
  // RunScreens::Register does.
  if (engine::AssetDatabase::HasTemplate(MenuScreens::Settings)) {
    pause->settingsScreen = runkit::TemplateOf(MenuScreens::Settings);
  }
}

void BuildOfferScreen(engine::GameObject& root) {
  engine::Transform* panel = runkit::PopScreen(root, RunScreens::DoubleBonusReward, offerOrder, true);
  auto* offer = root.AddComponent<DoubleBonusRewardScreenController>();
  engine::Image* card = runkit::RunPanel("Card", panel, {460.f, 320.f});
  engine::Transform* c = card->transform();
  Label("Title", c, "DOUBLE YOUR COINS!", 34, {0.f, 112.f}, {420.f, 50.f}, true);
  engine::Image* badge = engine::UIFactory::CreatePanel("Badge", c, Hex("#263238"), {280.f, 72.f}, 36);
  badge->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 30.f});
  engine::Image* coin = engine::UIFactory::CreatePanel("Coin", badge->transform(), Hex("#FFC107"), {48.f, 48.f}, 24);
  // Coin and amount are both placed relative to the badge. With centred pivots the 48-wide coin
  // covers x from -124 to -76 and the 200-wide text box from -76 to 124, so they meet without
  // overlapping.
  coin->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-100.f, 0.f});
  offer->bonusCoinsText = Label("BonusCoins", badge->transform(), "0", 40, {24.f, 0.f}, {200.f, 60.f}, true);
  offer->bonusCoinsText->SetColor(Hex("#FFC107"));
  engine::Button* watch = runkit::Button("WatchAdButton", c, "WATCH AD  x2", Hex("#4CAF50"), {0.f, -52.f}, {300.f, 64.f});
  // The string repeats the method's name, so renaming the method means changing both. The same
  // goes for the close button.
  watch->onClick.AddPersistentListener(offer, &DoubleBonusRewardScreenController::WatchAdButton, "WatchAdButton");
  engine::Button* close = runkit::Button("NoThanksButton", c, "NO THANKS", Hex("#607D8B"), {0.f, -122.f}, {220.f, 48.f});
  close->onClick.AddPersistentListener(offer, &DoubleBonusRewardScreenController::CloseButton, "CloseButton");
  offer->adBreakScreen = runkit::TemplateOf(RunScreens::AdBreak);
}

// This layout has no button and the controller gets no references, so nothing drawn here lets the
// player close the screen.
void BuildAdBreakScreen(engine::GameObject& root) {
  engine::Transform* panel = runkit::PopScreen(root, RunScreens::AdBreak, adBreakOrder, true);
  root.AddComponent<AdBreakScreenController>();
  engine::Image* card = runkit::RunPanel("Card", panel, {360.f, 150.f});
  Label("Title", card->transform(), "AD BREAK", 40, {0.f, 22.f}, {320.f, 56.f}, true);
  Label("Line", card->transform(), "The game goes on after a short ad", 18, {0.f, -30.f}, {330.f, 30.f});
}

}  // namespace

// Two pairs fix the order: the offer looks up the ad break, and the in-game screen looks up the
// pause menu. TemplateOf returns null for a template it can't get, and that null would be stored
// in the controller without any message.
void RegisterRunOverlayTemplates() {
  engine::AssetDatabase::RegisterTemplate(std::string(RunScreens::AdBreak), BuildAdBreakScreen);
  engine::AssetDatabase::RegisterTemplate(std::string(RunScreens::DoubleBonusReward), BuildOfferScreen);
  engine::AssetDatabase::RegisterTemplate(std::string(RunScreens::Pause), BuildPauseScreen);
  engine::AssetDatabase::RegisterTemplate(std::string(RunScreens::InGame), BuildInGameScreen);
}

}  // namespace crag
