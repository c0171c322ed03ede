/*
 * Builds the daily reward screen and the claim screen in code and registers each builder under its
 * screen's name. The reward screen is put together slot by slot from the "daily_rewards" config:
 * each slot pairs a view, holding the hidden backgrounds and labels, with a DailyReward that is
 * given that day's reward. Positions are measured from the centre of the card or tile. The reward
 * screen's builder looks up the claim template by name, so the claim template is registered before
 * it. The opener placed in the garage gets the same reward list and the reward screen's template.
 */
#include <memory>
#include <string>

#include "content/menuscreens/MenuScreenKit.h"
#include "content/menuscreens/MenuScreenTemplates.h"
#include "content/runscreens/RunScreenKit.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprites.h"
#include "framework/sound/SoundPlayerSO.h"
#include "menus/dailyreward/ClaimDailyRewardScreenController.h"
#include "menus/dailyreward/DailyReward.h"
#include "menus/dailyreward/DailyRewardAssetsSO.h"
#include "menus/dailyreward/DailyRewardController.h"
#include "menus/dailyreward/DailyRewardScreenController.h"
#include "menus/dailyreward/DailyRewardSlotView.h"

namespace crag {
namespace {

using engine::Vector2;
using runkit::Hex;

constexpr int dailyRewardOrder = 7;
// One above dailyRewardOrder, so the claim screen sorts over the reward screen.
constexpr int claimOrder = 8;
constexpr Vector2 tileSize{108.f, 176.f};
// Leaves a gap of 10 between tiles 108 wide. Seven tiles span 6 * 118 + 108 = 816, which fits the
// 860-wide card with 22 to spare on each side; a wider tile or step needs a wider card.
constexpr float tileStep = 118.f;
constexpr Vector2 pictureSize{64.f, 64.f};

SoundPlayerSO* Click() { return engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_button_click"); }

// The rewards of the seven days, with their pictures: a closed box until claimed, then the reward itself.
const std::vector<std::shared_ptr<DailyRewardSO>>& Rewards() {
  DailyRewardAssetsSO* assets = engine::AssetDatabase::LoadConfig<DailyRewardAssetsSO>("daily_rewards");
  for (const std::shared_ptr<DailyRewardSO>& reward : assets->rewards) {
    if (!reward->boxImage) reward->boxImage = engine::UISprites::RoundedRect(12);
    if (!reward->rewardImage) reward->rewardImage = engine::UISprites::Disc(64);
  }
  return assets->rewards;
}

// Coins gold, diamonds cyan, boosters green.
engine::Color RewardColor(const DailyRewardSO* reward) {
  // A missing reward falls back to the coin colour. Names are compared exactly, so any name other
  // than "Coin" and "Diamond" gets the booster green.
  if (!reward || reward->ResourceName() == "Coin") return Hex("#FFC107");
  if (reward->ResourceName() == "Diamond") return Hex("#26C6DA");
  return Hex("#4CAF50");
}

engine::Text* DayText(const char* name, engine::Transform* tile, const char* color) {
  // The three day labels of a tile share this spot, y = 176 / 2 - 22 = 66. Each starts empty and
  // hidden, because the text and the visible label depend on the slot's state.
  engine::Text* text = menukit::Ink(name, tile, "", 18, {0.f, tileSize.y * 0.5f - 22.f}, {tileSize.x - 8.f, 30.f},
                                    true);
  text->SetColor(Hex(color));
  text->gameObject()->SetActive(false);
  return text;
}

engine::GameObject* Background(const char* name, engine::Transform* tile, const char* color) {
  engine::Image* image = engine::UIFactory::CreatePanel(name, tile, Hex(color), tileSize, 14);
  // A background covers the whole tile, so it is kept from catching taps. The three of them lie on
  // top of one another and start hidden like the labels.
  image->SetRaycastTarget(false);
  image->gameObject()->SetActive(false);
  return image->gameObject();
}

// `day` counts from 0, while the object's name counts from 1: day 0 becomes "Day1Slot" with id 0.
DailyReward* BuildSlot(engine::Transform* card, int day, const std::shared_ptr<DailyRewardSO>& reward) {
  engine::RectTransform* tile = engine::UIFactory::CreateRect("Day" + std::to_string(day + 1) + "Slot", card,
                                                              tileSize);
  // Day 3 sits in the middle of the row: day 0 lands at x = -354 and day 6 at x = 354.
  tile->SetAnchoredPosition({(static_cast<float>(day) - 3.f) * tileStep, 14.f});
  engine::Transform* t = tile->transform();
  auto* view = tile->gameObject()->AddComponent<DailyRewardSlotView>();
  view->unclaimedBackgroundObject = Background("UnclaimedBackground", t, "#CFD8DC");
  view->readyToClaimBackgroundObject = Background("ReadyBackground", t, "#FFE082");
  view->claimedBackgroundObject = Background("ClaimedBackground", t, "#ECEFF1");
  view->dayTextUnclaimed = DayText("DayTextUnclaimed", t, menukit::InkColor);
  view->dayTextReadyToClaim = DayText("DayTextReady", t, "#E65100");
  view->dayTextClaimed = DayText("DayTextClaimed", t, "#90A4AE");

  engine::Image* picture = engine::UIFactory::CreateImage("RewardImage", t, RewardColor(reward.get()), pictureSize);
  // The parts are stacked to clear each other within the tile's -88 to 88: day label 51 to 81,
  // picture -20 to 44, amount -57 to -23, tick -83 to -57. Resizing one means moving its
  // neighbours.
  picture->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 12.f});
  picture->SetRaycastTarget(false);
  picture->SetType(engine::Image::Type::Sliced);  // the box keeps its corners
  view->rewardImageObject = picture;
  view->rewardAmountText = menukit::Ink("RewardAmount", t, "", 26, {0.f, -40.f}, {tileSize.x - 8.f, 34.f}, true);

  engine::Image* tick = engine::UIFactory::CreatePanel("Tick", t, Hex("#4CAF50"), {88.f, 26.f}, 13);
  tick->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, -70.f});
  tick->SetRaycastTarget(false);
  engine::Text* ready = engine::UIFactory::CreateText("Label", tick->transform(), "READY", 16, engine::Color::white(),
                                                      engine::TextAnchor::MiddleCenter, {88.f, 26.f});
  ready->SetFontStyle(engine::FontStyle::Bold);
  tick->gameObject()->SetActive(false);
  // The view holds the whole "READY" badge, so switching this object also switches the label under
  // it.
  view->tickImageObject = tick->gameObject();

  // The slot comes after its view, so the view shows it once it is up to date.
  auto* slot = tile->gameObject()->AddComponent<DailyReward>();
  // The id is set before SetConfig, so the slot already knows its day when the reward arrives.
  slot->id = day;
  slot->SetConfig(reward);
  return slot;
}

void BuildDailyRewardScreen(engine::GameObject& root) {
  constexpr Vector2 cardSize{860.f, 380.f};
  engine::Transform* card =
      menukit::CardScreen(root, MenuScreens::DailyReward, dailyRewardOrder, cardSize, "DAILY REWARDS");
  auto* screen = root.AddComponent<DailyRewardScreenController>();
  const std::vector<std::shared_ptr<DailyRewardSO>>& rewards = Rewards();
  screen->dailyRewardDefaultConfigs = rewards;
  // Stops at seven slots even if the config lists more, and builds fewer if it lists less. Slots
  // are appended in day order, so a slot's index in dailyRewards equals its id.
  for (int day = 0; day < 7 && day < static_cast<int>(rewards.size()); ++day) {
    screen->dailyRewards.emplace_back(BuildSlot(card, day, rewards[static_cast<std::size_t>(day)]));
  }
  engine::Button* claim =
      runkit::Button("ClaimDailyRewardButton", card, "CLAIM", Hex("#4CAF50"), {0.f, -cardSize.y * 0.5f + 50.f},
                     {260.f, 60.f});
  screen->claimDailyRewardButton = claim;
  // The label is kept apart from the button so that its text can be changed later; it is the Text
  // found under the button.
  screen->claimButtonLabel = claim->GetComponentInChildren<engine::Text>();
  screen->claimDailyRewardScreen = MenuScreens::Template(MenuScreens::ClaimDailyReward);
  screen->rewardButtonSound = Click();
}

void BuildClaimScreen(engine::GameObject& root) {
  constexpr Vector2 cardSize{420.f, 360.f};
  engine::Transform* card =
      menukit::CardScreen(root, MenuScreens::ClaimDailyReward, claimOrder, cardSize, "YOUR REWARD");
  auto* claim = root.AddComponent<ClaimDailyRewardScreenController>();
  // A corner radius of 75 on a 150-wide square makes a round glow, centred behind the 110-wide
  // picture.
  engine::Image* glow = engine::UIFactory::CreatePanel("Glow", card, Hex("#FFF3C4"), {150.f, 150.f}, 75);
  glow->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 40.f});
  engine::Image* picture = engine::UIFactory::CreateImage("RewardImage", card, Hex("#FFC107"), {110.f, 110.f});
  picture->SetType(engine::Image::Type::Sliced);
  picture->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 40.f});
  claim->rewardImage = picture;
  // The picture, amount and name hold placeholders here; the controller is handed the references
  // through which they can be replaced.
  claim->rewardAmountText = menukit::Ink("RewardAmount", card, "0", 40, {0.f, -62.f}, {300.f, 50.f}, true);
  claim->rewardNameText = menukit::Ink("RewardName", card, "", 22, {0.f, -96.f}, {300.f, 30.f});
  claim->tapToClaimButton = runkit::Button("TapToClaimButton", card, "TAP TO CLAIM", Hex("#4CAF50"),
                                           {0.f, -cardSize.y * 0.5f + 42.f}, {280.f, 58.f});
  claim->claimRewardSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_purchase");
}

}  // namespace

void RegisterDailyRewardScreenTemplates() {
  engine::AssetDatabase::RegisterTemplate(std::string(MenuScreens::ClaimDailyReward), BuildClaimScreen);
  engine::AssetDatabase::RegisterTemplate(std::string(MenuScreens::DailyReward), BuildDailyRewardScreen);
}

DailyRewardController* MenuScreens::AddDailyRewardOpener(engine::Transform* garage) {
  // Must come first: the lookup below needs the screen's template to be registered. Repeated calls
  // are harmless because Register checks for itself.
  Register();
  engine::GameObject* opener = engine::GameObject::Create("DailyRewardOpener", garage);
  auto* controller = opener->AddComponent<DailyRewardController>();
  // Inside this member function, DailyReward means the screen-name constant of MenuScreens, which
  // hides the slot class of the same name.
  controller->dailyRewardScreen = Template(DailyReward);
  controller->dailyRewardSOList = Rewards();
  return controller;
}

}  // namespace crag
