// The upgrade tab: four row cards side by side under the title, and the coin purchase pop-up they open.

#include "content/garage/GarageKit.h"
#include "content/garagetabs/GarageTabTemplates.h"
#include "content/runscreens/RunScreenKit.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/sound/SoundPlayerSO.h"
#include "menus/garage/ButtonActivator.h"
#include "menus/garage/UpgradeOnUI.h"
#include "menus/garage/UpgradePurchasePopUp.h"
#include "menus/garage/UpgradeUIController.h"

namespace crag {
namespace {

using namespace garagekit;

constexpr engine::Vector2 CardSize{780.f, 380.f};
// Four cards and three gaps of 14 need 4 * 172 + 3 * 14 = 730 units, which fits the row area's 780
// - 40 = 740. A wider card or a fifth one would not fit.
constexpr engine::Vector2 RowCardSize{172.f, 286.f};
constexpr engine::Vector2 RowButtonSize{152.f, 56.f};

SoundPlayerSO* Sound(const char* name) { return engine::AssetDatabase::LoadConfig<SoundPlayerSO>(name); }

// NorvaneScreen templates other helpers register; null while they are not part of the build.
NorvaneScreen* OptionalScreen(std::string_view name) {
  // The template is looked up only after HasTemplate confirms the name. The check happens when the
  // tab is built, so a screen registered after that leaves the field null.
  return engine::AssetDatabase::HasTemplate(name) ? runkit::TemplateOf(name) : nullptr;
}

// One look on the card's button: a full-size coloured face with a caption.
engine::GameObject* Look(const char* name, engine::Transform* button, const char* color, const char* caption) {
  engine::Image* face = Panel(name, button, color, RowButtonSize, {}, 12);
  // The face covers the whole button, so it must not catch raycasts, or presses would land on it
  // and not on the button below.
  face->SetRaycastTarget(false);
  // An empty caption adds no label; the purchase face uses that to make room for its price badge.
  if (caption[0] != '\0') runkit::Label("Caption", face->transform(), caption, 22, {}, RowButtonSize, true)->SetRaycastTarget(false);
  return face->gameObject();
}

// Builds one upgrade card whose single button carries four full-size faces: purchase, plus, max
// and free ad. They lie on top of each other and share one click handler,
// UpgradeOnUI::UpgradeButton, so what a press means depends on the row's state and not on the
// face. None of the faces is hidden here; the row holds a reference to each.
UpgradeOnUI* BuildRowCardTemplate(engine::Transform* parent) {
  engine::Image* card = Panel("UpgradeCard", parent, "#FFFFFF", RowCardSize, {}, 16);
  engine::Transform* c = card->transform();
  auto* row = card->gameObject()->AddComponent<UpgradeOnUI>();
  engine::Image* badge = Panel("Badge", c, InkColor, {96.f, 96.f}, {0.f, 66.f}, 48);
  badge->SetRaycastTarget(false);
  row->_upgradeImage = badge;
  row->_upgradeAmountText = runkit::Label("Level", badge->transform(), "0/5", 30, {}, {90.f, 44.f}, true);
  row->_upgradeText = Ink("Name", c, "Engine", 22, {0.f, -8.f}, {160.f, 32.f}, true);
  Ink("LevelCaption", c, "LEVEL", 14, {0.f, 126.f}, {120.f, 20.f}, true, SoftInkColor);

  engine::Button* button = engine::UIFactory::CreateButton("UpgradeButton", c, "", RowButtonSize, Hex("#CFD8DC"));
  button->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, -96.f});
  button->onClick.AddPersistentListener(row, &UpgradeOnUI::UpgradeButton, "UpgradeButton");
  row->_upgradeButton = button;
  engine::GameObject* purchase = Look("PurchaseLook", button->transform(), GoColor, "");
  engine::Text* price = PriceBadge(purchase->transform(), CoinColor, RowButtonSize.x, 24);
  // Despite its name this field gets the purchase face's Image; the object that takes the click is
  // _upgradeButton.
  row->purchaseButton = purchase->GetComponent<engine::Image>();
  row->_upgradePriceText = price;
  // The activator is given only the purchase face's image and price, so the other three faces are
  // outside its reach.
  auto* activator = purchase->AddComponent<ButtonActivator>();
  activator->_buttonImage = purchase->GetComponent<engine::Image>();
  activator->_buttonText = price;
  row->plusButton = Look("PlusLook", button->transform(), DiamondColor, "USE +1");
  row->maxButton = Look("MaxLook", button->transform(), LockedColor, "MAX");
  row->freeAdButton = Look("FreeAdLook", button->transform(), "#FF9800", "FREE (AD)");

  engine::Button* down = Button("DowngradeButton", c, "-", SoftInkColor, {-62.f, 112.f}, {40.f, 40.f});
  down->onClick.AddPersistentListener(row, &UpgradeOnUI::DowngradeButton, "DowngradeButton");
  row->downgradeButton = down;
  row->positiveClickSound = Sound("sfx_purchase");
  row->genericClickSound = Sound("sfx_button_click");
  // Either pop-up may be null here, so code that opens one has to check first.
  row->upgradePurchasePopUpScreen = OptionalScreen(GarageTabs::UpgradePurchasePopUp);
  row->upgradeAdPopUpScreen = OptionalScreen("UpgradePopUpScreen");
  card->gameObject()->SetActive(false);  // a template: the screen clones it per row
  return row;
}

}  // namespace

void BuildUpgradeTab(engine::GameObject& root) {
  engine::Transform* card = TabScreen(root, GarageTabs::Upgrade, GarageTabs::TabOrder, CardSize, "UPGRADES");
  auto* screen = card->gameObject()->AddComponent<UpgradeUIController>();
  // The area is 286 high and moved down by 26, so it spans y = -169 to 117 and leaves 73 units
  // above it for the title.
  engine::RectTransform* rowArea = engine::UIFactory::CreateRect("Rows", card, {CardSize.x - 40.f, RowCardSize.y});
  rowArea->SetAnchoredPosition({0.f, -26.f});
  auto* layout = rowArea->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 14.f;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  screen->cardParent = rowArea->transform();
  // The template is a child of the card and not of the row area, so the horizontal layout gives it
  // no slot between the real rows.
  screen->upgradeCardTemplate = BuildRowCardTemplate(card);
  screen->vehicleData = GarageTabs::Vehicles();
  // The centre is at 390 - 34 = 356 and 190 - 32 = 158, which keeps the 48 unit button 10 from the
  // card's right edge and 8 from its top.
  Button("CloseUpgradeButton", card, "X", RedColor, {CardSize.x * 0.5f - 34.f, CardSize.y * 0.5f - 32.f}, {48.f, 48.f})
      ->onClick.AddPersistentListener(screen, &UpgradeUIController::CloseScreen, "CloseScreen");
}

// Builds the pop-up under the same name that BuildRowCardTemplate passes to OptionalScreen; the
// two must match for a row to find it. The component goes on the root, while the widgets it
// switches hang on the inner card.
void BuildUpgradePurchasePopUp(engine::GameObject& root) {
  engine::Transform* panel = runkit::PopScreen(root, GarageTabs::UpgradePurchasePopUp, GarageTabs::PopUpOrder, true);
  constexpr engine::Vector2 size{460.f, 310.f};
  engine::Image* card = Panel("Card", panel, CardColor, size, {}, 22);
  engine::Transform* c = card->transform();
  auto* popUp = root.AddComponent<UpgradePurchasePopUp>();
  popUp->nameText = Ink("Name", c, "Engine", 32, {0.f, 112.f}, {340.f, 44.f}, true);
  popUp->descriptionText = Ink("Description", c, "", 19, {0.f, 62.f}, {400.f, 48.f}, false, SoftInkColor);
  engine::Image* pill = Panel("PricePill", c, InkColor, {200.f, 52.f}, {0.f, 4.f}, 26);
  popUp->priceText = PriceBadge(pill->transform(), CoinColor, 200.f, 28);
  // The two affordability lines share one spot, so only one of them can be readable at a time.
  popUp->purchaseAvailableObject = Ink("Affordable", c, "READY TO FIT", 18, {0.f, -44.f}, {300.f, 26.f}, true, GoColor)->gameObject();
  popUp->purchaseDisabledObject = Ink("NotAffordable", c, "NOT ENOUGH COINS", 18, {0.f, -44.f}, {300.f, 26.f}, true, RedColor)->gameObject();
  // This line lies in the row of the two buttons, y = -96 against -100, and would overlap them if
  // all were shown together.
  popUp->maxObject = Ink("Maxed", c, "FULLY UPGRADED", 26, {0.f, -96.f}, {320.f, 40.f}, true, SoftInkColor)->gameObject();
  // The buttons span -210 to -10 and 10 to 210, which leaves a gap of 20 between them and 20 to
  // each edge of the 460 wide card.
  engine::Button* buy = Button("ConfirmUpgradeButton", c, "BUY", GoColor, {-110.f, -100.f}, {200.f, 58.f});
  buy->onClick.AddPersistentListener(popUp, &UpgradePurchasePopUp::PurchaseButton, "PurchaseButton");
  popUp->purchaseButton = buy;
  engine::Button* coins = Button("GetCoinsButton", c, "GET COINS", CoinColor, {110.f, -100.f}, {200.f, 58.f});
  coins->onClick.AddPersistentListener(popUp, &UpgradePurchasePopUp::GetCoins, "GetCoins");
  popUp->getCoinsButton = coins->gameObject();
  CloseButton("CloseUpgradePopUpButton", c, size)
      ->onClick.AddPersistentListener(popUp, &UpgradePurchasePopUp::CloseScreen, "CloseScreen");
  popUp->iapShopScreen = OptionalScreen("InAppPurchaseScreen");
}

}  // namespace crag
