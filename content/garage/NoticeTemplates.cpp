/*
 * Builds the small cards that appear over the garage's other screens: unlock notices, the
 * new-booster notice, a general text and a plain purchase confirmation. RegisterNoticeTemplates
 * hands the AssetDatabase one builder per screen name, and each builder fills the root object it
 * is given. The notices share runkit::PopScreen and NoticeCard, then store their buttons and texts
 * in the controller component they add; the purchase pop-up sets up its screen component itself.
 */
#include "content/garage/GarageKit.h"
#include "content/garage/GarageScreens.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/sound/SoundPlayerSO.h"
#include "menus/garage/CarPurchasePopUpScreen.h"
#include "menus/garage/GarageScreenController.h"
#include "menus/garage/NoticeScreens.h"

namespace crag::garagekit {
namespace {

using engine::Vector2;

// One above GaragePopUps::SortOrder, which is 6, so that a notice lies over the showroom's own
// pop-ups.
constexpr int noticeOrder = 7;
constexpr int popUpOrder = 8;

// The light notice card with its coloured header; returns the card.
engine::Transform* NoticeCard(engine::Transform* panel, const char* title, const char* headerColor) {
  engine::Image* card = Card("Card", panel, {520.f, 300.f}, {0.f, 0.f});
  // The header is 72 high and centred at 114, so its top edge meets the card's at 150 and
  // everything below 78 is left to the content.
  engine::Image* header = engine::UIFactory::CreatePanel("Header", card->transform(), runkit::Hex(headerColor),
                                                         {520.f, 72.f});
  header->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 114.f});
  // The title's box ends 190 right of the centre; the unlock notices' close button, 48 wide and
  // centred at 226, begins at 202.
  runkit::Label("Title", header->transform(), title, 30, {0.f, 0.f}, {380.f, 60.f}, true);  // clear of the X
  return card->transform();
}

// A notice that something has unlocked and sends the player to that tab.
void BuildUnlockNotice(engine::GameObject& root, std::string_view name, const char* title, const char* text,
                       const char* go, int destination) {
  engine::Transform* panel = runkit::PopScreen(root, name, noticeOrder, true);
  auto* notice = root.AddComponent<UnlockedScreenController>();
  engine::Transform* card = NoticeCard(panel, title, GoColor);
  Ink("Text", card, text, 24, {0.f, 20.f}, {470.f, 80.f});
  notice->destinationButton = runkit::Button("NoticeGoButton", card, go, runkit::Hex(GoColor), {0.f, -92.f},
                                             {240.f, 64.f});
  notice->closeButton = runkit::Button("NoticeCloseButton", card, "X", runkit::Hex(SoftInkColor), {226.f, 114.f},
                                       {48.f, 48.f});
  notice->destinationScreenIndex = destination;
  notice->universalButtonSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_button_click");
}

void BuildUnlockedBooster(engine::GameObject& root) {
  BuildUnlockNotice(root, GarageScreens::UnlockedBooster, "NEW IN THE GARAGE!",
                    "Boosters are unlocked: take one into your next run.", "SHOW ME",
                    GarageScreenController::BoosterTabIndex);
}

void BuildUnlockedUpgrade(engine::GameObject& root) {
  BuildUnlockNotice(root, GarageScreens::UnlockedUpgrade, "UPGRADES UNLOCKED!",
                    "Spend your coins to make your vehicle faster and tougher.", "UPGRADE",
                    GarageScreenController::UpgradeTabIndex);
}

void BuildNewBooster(engine::GameObject& root) {
  engine::Transform* panel = runkit::PopScreen(root, GarageScreens::NewBooster, noticeOrder, true);
  auto* notice = root.AddComponent<NewBoosterScreen>();
  engine::Transform* card = NoticeCard(panel, "NEW BOOSTER!", CoinColor);
  engine::Image* picture = engine::UIFactory::CreatePanel("BoosterImage", card, runkit::Hex("#FF7043"), {96.f, 96.f}, 20);
  picture->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 10.f});
  notice->boosterImage = picture;
  notice->closeButton = runkit::Button("NewBoosterCloseButton", card, "GREAT!", runkit::Hex(GoColor), {0.f, -100.f},
                                       {240.f, 64.f});
}

void BuildGeneralText(engine::GameObject& root) {
  engine::Transform* panel = runkit::PopScreen(root, GarageScreens::GeneralText, noticeOrder, true);
  auto* notice = root.AddComponent<GeneralTextScreenController>();
  engine::Transform* card = NoticeCard(panel, "", InkColor);
  // The path follows the object names NoticeCard gives, "Header" and then "Title"; renaming either
  // there breaks this lookup. NoticeCard returns only the card, so the title has to be searched
  // for.
  notice->titleText = card->Find("Header")->Find("Title")->gameObject()->GetComponent<engine::Text>();
  notice->generalText = Ink("Text", card, "", 22, {0.f, 14.f}, {470.f, 110.f});
  notice->continueButton = runkit::Button("NoticeContinueButton", card, "CONTINUE", runkit::Hex(GoColor),
                                          {0.f, -100.f}, {240.f, 64.f});
}

// The confirmation for buying a vehicle, plain: the card's name, text and price, confirm and cancel, and a way to
// the store when the coins do not reach. Used only while no fuller pop-up is registered under the same name.
void BuildCarPurchasePopUp(engine::GameObject& root) {
  auto* popUp = root.AddComponent<CarPurchasePopUpScreen>();
  popUp->_name = std::string(GarageScreens::CarPurchasePopUp);
  popUp->_sortOrder = popUpOrder;
  // Name and sort order are set before Reset runs, and the panel is read only after it. Nothing in
  // this builder creates the root's first child itself, so it has to exist once Reset returns.
  popUp->Reset();
  engine::Transform* panel = root.transform()->GetChild(0);
  engine::UIFactory::CreateImage("Dim", panel, engine::Color(0.f, 0.f, 0.f, 0.45f), {4000.f, 4000.f});
  engine::Image* card = Card("Card", panel, {520.f, 320.f}, {0.f, 0.f});
  engine::Transform* c = card->transform();
  // The rows stack without overlap in a card reaching from 160 to -160: name 136 to 88,
  // description 82 to 22, price badge 12 to -40, buttons -72 to -136.
  popUp->nameText = Ink("Name", c, "", 34, {0.f, 112.f}, {480.f, 48.f}, true);
  popUp->descriptionText = Ink("Description", c, "", 22, {0.f, 52.f}, {470.f, 60.f});
  engine::Image* price = engine::UIFactory::CreatePanel("PriceBadge", c, runkit::Hex(InkColor), {200.f, 52.f}, 26);
  price->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, -14.f});
  // The coin spans -81 to -51 and the price's box starts at -50, so the two sit side by side in
  // the badge.
  engine::Image* coin = engine::UIFactory::CreatePanel("Coin", price->transform(), runkit::Hex(CoinColor), {30.f, 30.f}, 15);
  coin->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-66.f, 0.f});
  popUp->priceText = runkit::Label("Price", price->transform(), "0", 26, {20.f, 0.f}, {140.f, 44.f}, true);
  popUp->purchaseButton = Button("ConfirmPurchaseButton", c, "BUY", runkit::Hex(GoColor), {-120.f, -104.f},
                                 {200.f, 64.f}, popUp, &CarPurchasePopUpScreen::PurchaseButton);
  popUp->purchaseAvailableObject = popUp->purchaseButton->gameObject();
  // GET COINS takes exactly the place and size of BUY, so only one of them should show at a time.
  // It starts hidden, and the pop-up holds both objects so that it can swap them.
  popUp->getCoinsButton = Button("GetCoinsButton", c, "GET COINS", runkit::Hex(CoinColor), {-120.f, -104.f},
                                 {200.f, 64.f}, popUp, &CarPurchasePopUpScreen::GetCoins)->gameObject();
  popUp->getCoinsButton->SetActive(false);
  Button("CancelPurchaseButton", c, "CANCEL", runkit::Hex(SoftInkColor), {120.f, -104.f}, {200.f, 64.f}, popUp,
         &CarPurchasePopUpScreen::CloseScreen);
  // The store is optional. The check is made when this builder runs, so a store registered later
  // is not linked here and iapShopScreen keeps its default.
  if (engine::AssetDatabase::HasTemplate(GarageScreens::InAppPurchase)) {
    popUp->iapShopScreen = GarageScreens::Template(GarageScreens::InAppPurchase);
  }
}

}  // namespace

void RegisterNoticeTemplates() {
  engine::AssetDatabase::RegisterTemplate(std::string(GarageScreens::UnlockedBooster), BuildUnlockedBooster);
  engine::AssetDatabase::RegisterTemplate(std::string(GarageScreens::UnlockedUpgrade), BuildUnlockedUpgrade);
  engine::AssetDatabase::RegisterTemplate(std::string(GarageScreens::NewBooster), BuildNewBooster);
  engine::AssetDatabase::RegisterTemplate(std::string(GarageScreens::GeneralText), BuildGeneralText);
  // GaragePopUps uses the same name for its fuller pop-up. If that one is registered first, this
  // plain one is left out.
  if (!engine::AssetDatabase::HasTemplate(GarageScreens::CarPurchasePopUp)) {
    engine::AssetDatabase::RegisterTemplate(std::string(GarageScreens::CarPurchasePopUp), BuildCarPurchasePopUp);
  }
}

}  // namespace crag::garagekit
