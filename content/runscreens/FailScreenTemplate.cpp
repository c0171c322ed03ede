/*
 * Builds the template of the screen shown when a run ends. The builder lays out a card from top to
 * bottom (cause, distances, earnings, tricks, booster, buttons) and hands each part the controller
 * needs to FailScreenController as it is made. The texts set here are starting values. A separate
 * DoubleReward component on the same root gets the controller and an inactive coin to copy.
 */
#include "content/runscreens/FailScreenTemplate.h"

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
#include "framework/sound/SoundPlayerSO.h"
#include "menus/run/DoubleReward.h"
#include "menus/run/FailScreenController.h"

namespace crag {
namespace {

using engine::Vector2;
using runkit::Hex;
using runkit::Label;

constexpr int failOrder = 2;

// One "caption / value" cell of the statistics grid.
engine::Text* StatCell(engine::Transform* parent, const char* name, const char* caption, Vector2 at,
                       engine::Color valueColor = engine::Color::white()) {
  engine::Image* cell = engine::UIFactory::CreatePanel(name, parent, engine::Color(1.f, 1.f, 1.f, 0.08f), {150.f, 64.f}, 10);
  cell->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  Label("Caption", cell->transform(), caption, 15, {0.f, 16.f}, {140.f, 22.f});
  engine::Text* value = Label("Value", cell->transform(), "0x", 26, {0.f, -10.f}, {140.f, 32.f}, true);
  value->SetColor(valueColor);
  return value;
}

void BuildFailScreen(engine::GameObject& root) {
  // Has to come first: the panel it returns is the parent of the card and of the flying coin.
  engine::Transform* panel = runkit::PopScreen(root, RunScreens::Fail, failOrder, true);
  auto* fail = root.AddComponent<FailScreenController>();
  // Positions inside the card are measured from its centre, so children must stay within 320
  // sideways and 212 up or down. The cause line, for example, reaches 172 + 28 = 200.
  engine::Image* card = runkit::RunPanel("Card", panel, {640.f, 424.f}, {0.f, -54.f});  // under the distance ruler
  engine::Transform* c = card->transform();

  fail->failCauseText = Label("FailCause", c, "Out of Fuel", 40, {0.f, 172.f}, {600.f, 56.f}, true);
  Label("DistanceCaption", c, "DISTANCE", 16, {-150.f, 138.f}, {260.f, 24.f});
  fail->distanceText = Label("Distance", c, "0m", 44, {-150.f, 104.f}, {260.f, 52.f}, true);
  Label("BestCaption", c, "BEST", 16, {150.f, 138.f}, {260.f, 24.f});
  fail->highScoreText = Label("HighScore", c, "0m", 32, {150.f, 104.f}, {260.f, 52.f}, true);
  fail->highScoreText->SetColor(Hex("#26C6DA"));

  // The last argument is the corner radius: half the height, 26 of 52, gives the badge round ends,
  // and 18 on a 36-unit square makes the coin a disc.
  engine::Image* coinBadge = engine::UIFactory::CreatePanel("CoinBadge", c, Hex("#263238"), {260.f, 52.f}, 26);
  coinBadge->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-150.f, 44.f});
  engine::Image* coin = engine::UIFactory::CreatePanel("CoinIcon", coinBadge->transform(), Hex("#FFC107"), {36.f, 36.f}, 18);
  coin->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-100.f, 0.f});
  // The text box runs from -80 to 120 and the coin icon ends at -82, so a long amount does not run
  // over the icon.
  fail->coinAmountText = Label("CoinAmount", coinBadge->transform(), "+ 0", 28, {20.f, 0.f}, {200.f, 44.f}, true);
  fail->coinAmountText->SetColor(Hex("#FFC107"));
  engine::Image* gemBadge = engine::UIFactory::CreatePanel("DiamondBadge", c, Hex("#263238"), {260.f, 52.f}, 26);
  gemBadge->GetComponent<engine::RectTransform>()->SetAnchoredPosition({150.f, 44.f});
  engine::Image* gem = engine::UIFactory::CreatePanel("DiamondIcon", gemBadge->transform(), Hex("#26C6DA"), {30.f, 30.f}, 6);
  gem->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-100.f, 0.f});
  fail->diamondAmountText = Label("DiamondAmount", gemBadge->transform(), "0", 28, {20.f, 0.f}, {200.f, 44.f}, true);

  // Four cells of 150 at a spacing of 156 leave gaps of 6 and span -309 to 309, just inside the
  // card. A fifth would need a new layout.
  fail->airTimeAmountText = StatCell(c, "AirTime", "AIR TIME", {-234.f, -30.f});
  fail->frontFlipAmountText = StatCell(c, "FrontFlips", "FRONT FLIPS", {-78.f, -30.f});
  fail->backFlipAmountText = StatCell(c, "BackFlips", "BACK FLIPS", {78.f, -30.f});
  fail->neckFlipAmountText = StatCell(c, "NeckFlips", "NECK FLIPS", {234.f, -30.f});

  engine::Image* booster = engine::UIFactory::CreatePanel("BoosterPanel", c, engine::Color(1.f, 1.f, 1.f, 0.08f),
                                                          {600.f, 56.f}, 12);
  booster->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, -102.f});
  engine::Image* lock = engine::UIFactory::CreatePanel("BoosterLock", booster->transform(), Hex("#78909C"), {36.f, 36.f}, 8);
  lock->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-270.f, 0.f});
  fail->boosterLockImage = lock->gameObject();
  // Shares its place with the lock, so only one of the two should be active at a time. It starts
  // inactive, which makes the locked look the default.
  engine::Image* icon = engine::UIFactory::CreatePanel("BoosterIcon", booster->transform(), Hex("#FF7043"), {36.f, 36.f}, 18);
  icon->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-270.f, 0.f});
  icon->gameObject()->SetActive(false);
  fail->boosterUnLockImage = icon;
  // Left empty, so the booster row shows no text until something fills it in.
  fail->boosterAmountText = Label("BoosterAmount", booster->transform(), "", 22, {20.f, 0.f}, {500.f, 40.f});

  fail->continueButton = runkit::Button("ContinueButton", c, "CONTINUE", Hex("#4CAF50"), {-140.f, -176.f});
  fail->restartButton = runkit::Button("RestartButton", c, "RESTART", Hex("#26C6DA"), {140.f, -176.f});
  // These two repeat the x positions the buttons were just given; move a button and its value here
  // has to follow.
  fail->continueButtonDefaultXPosition = -140.f;
  fail->restartButtonDefaultXPosition = 140.f;
  fail->universalButtonSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_button_click");
  fail->inGameLoadingScreen = runkit::TemplateOf(LoadingCurtainTemplate);
  fail->doubleBonusRewardScreenTemplate = runkit::TemplateOf(RunScreens::DoubleBonusReward);
  fail->adBreakScreenTemplate = runkit::TemplateOf(RunScreens::AdBreak);

  // The flying coin of the double-coins burst: a gold disc, kept inactive as the burst's template.
  engine::Image* flying = engine::UIFactory::CreatePanel("FlyingCoin", panel, Hex("#FFC107"), {34.f, 34.f}, 17);
  // Keeps a coin in flight from catching a tap meant for a button under it.
  flying->SetRaycastTarget(false);
  flying->gameObject()->SetActive(false);
  auto* reward = root.AddComponent<DoubleReward>();
  // Both components sit on the root, so the reward reaches the screen's labels and buttons through
  // the controller and needs no references of its own to them.
  reward->failScreenController = fail;
  reward->coinTemplate = flying->gameObject();
}

}  // namespace

void RegisterFailScreenTemplate() {
  engine::AssetDatabase::RegisterTemplate(std::string(RunScreens::Fail), BuildFailScreen);
}

}  // namespace crag
