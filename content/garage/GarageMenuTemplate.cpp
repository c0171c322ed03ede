/*
 * Builds the garage menu template: a panel with the top bar, the tab row and the play button, and
 * a GarageScreenController on the root. The builder adds no click listeners directly; it hands the
 * buttons, the screens they lead to, the sounds and the tutorial config to the controller as
 * references. Tab buttons and tab screens go into two lists that are matched by index.
 */
#include "content/garage/GarageKit.h"
#include "content/garage/GarageScreens.h"
#include "content/levels/LevelTemplates.h"
#include "content/menuscreens/MenuScreenTemplates.h"
#include "content/screens/ScreenTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/levels/TutorialConfigSO.h"
#include "menus/garage/GarageScreenController.h"

namespace crag::garagekit {
namespace {

using engine::Vector2;

constexpr int garageOrder = 1;  // above the in-game screen (0) while that one is taken away

struct TabLook {
  const char* button;
  const char* label;
};
// The order must follow GarageScreens::Tabs, because BuildGarage reads both arrays with the same
// index.
constexpr TabLook tabLooks[] = {{"StageTabButton", "STAGES"},
                                {"VehicleTabButton", "VEHICLES"},
                                {"UpgradeTabButton", "UPGRADES"},
                                {"BoosterTabButton", "BOOSTERS"}};
// Stops the build when a tab is added to one array only; a swapped order is not noticed here.
static_assert(std::size(tabLooks) == GarageScreens::Tabs.size());

// Calls the run kit directly instead of this namespace's Button, so the caption keeps the run
// kit's own size and outline.
engine::Button* MenuButton(const char* name, engine::Transform* parent, const char* label, const char* color,
                           Vector2 at, Vector2 size) {
  return runkit::Button(name, parent, label, runkit::Hex(color), at, size);
}

void BuildGarage(engine::GameObject& root) {
  engine::Transform* panel = runkit::PopScreen(root, GarageScreens::Garage, garageOrder, false);
  auto* garage = root.AddComponent<GarageScreenController>();

  // The showroom's shadow under the carousel, on the vehicle tab only.
  engine::Image* shadow = engine::UIFactory::CreatePanel("GarageShadow", panel, engine::Color(0.f, 0.f, 0.f, 0.18f),
                                                         {560.f, 56.f}, 28);
  shadow->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, -118.f});
  // The shadow is decoration but covers 560 by 56 of the panel, so it must not catch taps.
  shadow->SetRaycastTarget(false);
  garage->garageShadow = shadow;

  // Top bar: settings and daily reward on the left, the totals and the store on the right.
  garage->settingsButton = MenuButton("SettingsButton", panel, "SETTINGS", InkColor, {-375.f, 236.f}, {170.f, 48.f});
  // Both buttons are 48 high and their centres are 56 apart, which leaves a gap of 8.
  garage->dailyRewardButton = MenuButton("DailyRewardButton", panel, "DAILY", CoinColor, {-375.f, 180.f}, {170.f, 48.f});
  CurrencyBadge("CoinBadge", panel, {190.f, 236.f}, true);
  CurrencyBadge("DiamondBadge", panel, {375.f, 236.f}, false);
  garage->inAppPurchaseButton = MenuButton("InAppPurchaseButton", panel, "STORE", DiamondColor, {375.f, 180.f},
                                           {170.f, 48.f});

  // Bottom: the tab row and play.
  engine::Image* row = Card("TabRow", panel, {680.f, 72.f}, {-130.f, -228.f});
  for (std::size_t i = 0; i < GarageScreens::Tabs.size(); ++i) {
    // The centres fall at -252, -84, 84 and 252. Tabs 160 wide in steps of 168 leave gaps of 8,
    // and the outer edges at 332 stay 8 inside the half width of the 680 wide row.
    const float x = -252.f + 168.f * static_cast<float>(i);
    engine::Button* tab = runkit::Button(tabLooks[i].button, row->transform(), tabLooks[i].label,
                                         runkit::Hex(SoftInkColor), {x, 0.f}, {160.f, 56.f});
    // Needs runkit::Button to put a Text under the button it returns.
    tab->GetComponentInChildren<engine::Text>()->SetFontSize(22);
    // Button i belongs to screen i, so both lists must grow in the same pass.
    garage->buttons.emplace_back(tab);
    garage->screens.emplace_back(GarageScreens::Find(GarageScreens::Tabs[i]));
  }
  // The tab row ends at x 210 and this button begins at 260, so the two stay 50 apart.
  garage->playButton = MenuButton("PlayButton", panel, "PLAY", GoColor, {360.f, -218.f}, {200.f, 92.f});
  MenuScreens::AddDailyRewardOpener(panel);  // opens the daily rewards by itself while one is due

  garage->inGameLoadingScreen = GarageScreens::Template(LoadingCurtainTemplate);
  garage->unlockedBoosterScreen = GarageScreens::Template(GarageScreens::UnlockedBooster);
  garage->settingsScreen = GarageScreens::Find(GarageScreens::Settings);
  garage->inAppPurchaseScreen = GarageScreens::Find(GarageScreens::InAppPurchase);
  garage->dailyRewardScreen = GarageScreens::Find(GarageScreens::DailyReward);
  garage->universalButtonSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_button_click");
  // Shares the sound loaded in the line before, so it has to stay after that load.
  garage->tabsClickSound = garage->universalButtonSound;
  garage->garageScreenMusic = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("music_garage");
  garage->ambienceSoundPlayer = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("ambience_run");
  garage->tutorialConfig = engine::AssetDatabase::LoadConfig<TutorialConfigSO>(TutorialConfigAsset);
}

}  // namespace

void RegisterGarageMenuTemplate() {
  // Only the builder is handed over; a check for an earlier registration is left to the caller.
  engine::AssetDatabase::RegisterTemplate(std::string(GarageScreens::Garage), BuildGarage);
}

}  // namespace crag::garagekit
