// The booster tab: the booster cards on the left, the selected booster's description, price and buttons on the
// right.

#include "content/garage/GarageKit.h"
#include "content/garagetabs/GarageTabTemplates.h"
#include "content/runscreens/RunScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "menus/garage/BoosterOnUI.h"
#include "menus/garage/BoosterUIController.h"
#include "menus/garage/ButtonActivator.h"

namespace crag {
namespace {

using namespace garagekit;

// The row spans -370 to 30 and the side panel 60 to 360, which leaves a gap of 30 between them and
// fits the card's half width of 390.
constexpr engine::Vector2 CardSize{780.f, 380.f};
constexpr engine::Vector2 BoosterCardSize{180.f, 230.f};

// The text is a parameter because a button can hold several: the buy button has a fixed "BUY"
// caption beside its amount, and only the amount belongs to the activator.
ButtonActivator* AddActivator(engine::Button* button, engine::Text* text) {
  auto* activator = button->gameObject()->AddComponent<ButtonActivator>();
  activator->_button = button;
  activator->_buttonImage = button->GetComponent<engine::Image>();
  activator->_buttonText = text;
  return activator;
}

// Builds the card from back to front: button, selection frame, picture, then the captions. The
// decorations ignore raycasts so that a click on them still reaches the button.
BoosterOnUI* BuildBoosterCardTemplate(engine::Transform* parent) {
  engine::Button* button = engine::UIFactory::CreateButton("BoosterCard", parent, "", BoosterCardSize, Hex("#FFFFFF"));
  engine::Transform* c = button->transform();
  auto* booster = button->gameObject()->AddComponent<BoosterOnUI>();
  button->onClick.AddPersistentListener(booster, &BoosterOnUI::SelectBooster, "SelectBooster");
  booster->boosterButton = button;
  // The frame is 190 by 240 and the face on it 174 by 224, which leaves a coloured ring 8 wide.
  // The face is the frame's child, so hiding the frame hides both and bares the plain button.
  engine::Image* frame = Panel("SelectedFrame", c, GoColor, {BoosterCardSize.x + 10.f, BoosterCardSize.y + 10.f}, {}, 18);
  frame->SetRaycastTarget(false);
  Panel("Face", frame->transform(), "#FFFFFF", BoosterCardSize - engine::Vector2{6.f, 6.f}, {}, 15)->SetRaycastTarget(false);
  frame->gameObject()->SetActive(false);
  booster->selectedFrame = frame->gameObject();
  // Radius 52 is half of 104, which makes the square panel a circle.
  engine::Image* badge = Panel("Picture", c, "#FF7043", {104.f, 104.f}, {0.f, 36.f}, 52);
  badge->SetRaycastTarget(false);
  booster->boosterImage = badge;
  booster->boosterNameText = runkit::Label("Name", badge->transform(), "Jump", 24, {}, {100.f, 34.f}, true);
  Ink("OwnedCaption", c, "OWNED", 14, {0.f, -46.f}, {120.f, 20.f}, true, SoftInkColor);
  booster->boosterAmountText = Ink("Amount", c, "0", 34, {0.f, -78.f}, {120.f, 44.f}, true);
  button->gameObject()->SetActive(false);  // a template: the screen clones it per booster
  return booster;
}

}  // namespace

void BuildBoosterTab(engine::GameObject& root) {
  engine::Transform* card = TabScreen(root, GarageTabs::Booster, GarageTabs::TabOrder, CardSize, "BOOSTERS");
  // The controller sits on the main card, not on the screen's root.
  auto* screen = card->gameObject()->AddComponent<BoosterUIController>();
  // The height of 242 leaves room for the 240-high selection frame. Two cards need 180 + 24 + 180
  // = 384 of the 400 width; a third would need 588.
  engine::RectTransform* row = engine::UIFactory::CreateRect("Boosters", card, {400.f, BoosterCardSize.y + 12.f});
  row->SetAnchoredPosition({-170.f, -22.f});
  auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 24.f;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  screen->cardParent = row->transform();
  // Parented to the main card, not the row, so the template is not one of the layout group's
  // children.
  screen->boosterCardTemplate = BuildBoosterCardTemplate(card);
  screen->_boosterResourceData = GarageTabs::Boosters();

  engine::Image* side = Panel("Selected", card, "#FFFFFF", {300.f, 260.f}, {210.f, -22.f}, 16);
  engine::Transform* s = side->transform();
  screen->boosterDescriptionText = Ink("Description", s, "Pick a booster", 19, {0.f, 78.f}, {270.f, 76.f}, false, SoftInkColor);
  // The box is only 270 wide, so longer descriptions have to wrap.
  screen->boosterDescriptionText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  // Made with an empty label because the face is split: the caption covers -106 to -26 and the
  // price area -21 to 109, within a half width of 120.
  engine::Button* buy = engine::UIFactory::CreateButton("BuyBoosterButton", s, "", {240.f, 60.f}, Hex(GoColor));
  buy->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, -6.f});
  buy->onClick.AddPersistentListener(screen, &BoosterUIController::PurchaseButton, "PurchaseButton");
  Ink("BuyCaption", buy->transform(), "BUY", 22, {-66.f, 0.f}, {80.f, 30.f}, true, "#FFFFFF");
  engine::RectTransform* priceArea = engine::UIFactory::CreateRect("PriceArea", buy->transform(), {130.f, 50.f});
  priceArea->SetAnchoredPosition({44.f, 0.f});
  screen->purchaseButtonText = PriceBadge(priceArea->transform(), DiamondColor, 130.f, 24);
  // Must follow PriceBadge, which creates the amount text passed here.
  AddActivator(buy, screen->purchaseButtonText.get());
  screen->purchaseButton = buy;
  // At -82 this button spans -112 to -52, so it stays 16 below the buy button, which ends at -36.
  engine::Button* watch = Button("WatchAdBoosterButton", s, "FREE (AD)", "#FF9800", {0.f, -82.f}, {240.f, 60.f});
  watch->onClick.AddPersistentListener(screen, &BoosterUIController::WatchAdButton, "WatchAdButton");
  AddActivator(watch, watch->GetComponentInChildren<engine::Text>());
  screen->watchAdButton = watch;
  CloseButton("CloseBoosterButton", card, CardSize)
      ->onClick.AddPersistentListener(screen, &BoosterUIController::CloseScreen, "CloseScreen");
}

}  // namespace crag
