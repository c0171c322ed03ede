/*
 * Registers the vehicle card and the vehicle screen as templates whose builders create the UI in
 * code and connect its components. The screen's viewport carries both the snap scroll view and
 * VehicleUIController, which receives the card template, the vehicle list, the layout row and the
 * scroll view. VehicleTabActions on the root refers to the same carousel and view, and holds the
 * buy button, select button and selected badge. The card must be registered by the time the screen
 * is built, because the screen looks it up by name.
 */
#include "content/garage/GarageKit.h"
#include "content/garage/GarageScreens.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/resources/VehicleResourceData.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/sound/SoundPlayerSO.h"
#include "framework/ui/SnapScrollViewScript.h"
#include "menus/garage/VehicleOnUI.h"
#include "menus/garage/VehicleTabView.h"
#include "menus/garage/VehicleUIController.h"

namespace crag::garagekit {
namespace {

using engine::Vector2;

// The fail screen's order: the two are never up together (the fail screen leaves as the garage comes, and a tab
// waiting behind it shows the moment it goes), and the settings (6) and notices (7) open over a tab.
constexpr int tabOrder = 2;
// Used both to register the card and to find it again in BuildVehicleScreen.
constexpr std::string_view cardTemplate = "VehicleCard";
// The width equals the view's width divided by vehiclesPerViewport, 960 / 4 = 240, so these three
// values have to change together.
constexpr Vector2 cardSize{240.f, 250.f};
// Also the starting size of the scroll content.
constexpr Vector2 viewSize{960.f, 280.f};
// Four cards to a viewport width and a gap of a sixth of half of it: 240 wide, 320 apart.
constexpr float widthMultiplier = 6.f;
constexpr int vehiclesPerViewport = 4;

// One card: under the vehicle's model, either its price with a padlock or "OWNED".
void BuildCard(engine::GameObject& root) {
  engine::RectTransform* rect = engine::RectTransform::Of(&root);
  rect->SetSizeDelta(cardSize);
  auto* card = root.AddComponent<VehicleOnUI>();
  card->purchasePopUp = GarageScreens::Template(GarageScreens::CarPurchasePopUp);
  // The upgrade tab is optional here: its template is looked up only once it is known to be
  // registered, and otherwise the card gets null.
  card->UpgradeScreen = engine::AssetDatabase::HasTemplate(GarageScreens::Tabs[2])
                            ? GarageScreens::Template(GarageScreens::Tabs[2]) : nullptr;
  card->unlockedUpgradeScreen = GarageScreens::Template(GarageScreens::UnlockedUpgrade);
  card->purchaseSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_purchase");

  // The view sits on the same object as the card and holds the references to the price text and to
  // the two looks built below.
  auto* view = root.AddComponent<VehicleCardView>();
  view->card = card;
  // Clear: the vehicle's model stands in the showroom behind the card, with its own name board.
  engine::Image* face = engine::UIFactory::CreateImage("Face", root.transform(), engine::Color(0.f, 0.f, 0.f, 0.f),
                                                       cardSize);
  // The face lets pointer hits through, as do the two strips, so that a drag begun on a card can
  // reach the viewport behind it.
  face->SetRaycastTarget(false);

  engine::Image* locked = engine::UIFactory::CreatePanel("Locked", face->transform(), runkit::Hex(LockedColor),
                                                         {200.f, 44.f}, 22);
  // The strip is 44 high, so centred at -112 it spans -134 to -90: slightly past the card's lower
  // edge at -125, yet inside the 280-high view, which ends at -140.
  locked->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, -112.f});  // under the model
  locked->SetRaycastTarget(false);
  engine::Image* padlock = engine::UIFactory::CreatePanel("Padlock", locked->transform(), runkit::Hex(InkColor),
                                                          {26.f, 22.f}, 5);
  padlock->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-72.f, -3.f});
  // The shackle hangs under the padlock's body, so moving the padlock moves both.
  engine::Image* shackle = engine::UIFactory::CreatePanel("Shackle", padlock->transform(), runkit::Hex(InkColor),
                                                          {16.f, 16.f}, 8);
  shackle->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 11.f});
  engine::Image* coin = engine::UIFactory::CreatePanel("Coin", locked->transform(), runkit::Hex(CoinColor),
                                                       {26.f, 26.f}, 13);
  coin->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-36.f, 0.f});
  view->priceText = runkit::Label("Price", locked->transform(), "0", 24, {30.f, 0.f}, {120.f, 40.f}, true);
  view->lockedLook = locked->gameObject();

  engine::Image* owned = engine::UIFactory::CreatePanel("Owned", face->transform(), runkit::Hex(GoColor),
                                                        {200.f, 44.f}, 22);
  // Same place and size as the locked strip, so only one of the two may be active at a time.
  owned->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, -112.f});
  owned->SetRaycastTarget(false);
  runkit::Label("Label", owned->transform(), "OWNED", 24, {0.f, 0.f}, {180.f, 40.f}, true);
  view->ownedLook = owned->gameObject();
  // Both strips start hidden, so a card with no vehicle yet claims neither a price nor ownership.
  owned->gameObject()->SetActive(false);
  locked->gameObject()->SetActive(false);
}

void BuildVehicleScreen(engine::GameObject& root) {
  engine::Transform* panel = runkit::PopScreen(root, GarageScreens::Vehicle, tabOrder, false);

  // The carousel: a full-width view the player drags, the cards in a row on its content.
  engine::Image* viewport = engine::UIFactory::CreateImage("Carousel", panel, engine::Color(0.f, 0.f, 0.f, 0.f), viewSize);
  viewport->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 20.f});
  engine::GameObject* carouselObject = viewport->gameObject();
  auto* view = carouselObject->AddComponent<SnapScrollViewScript>();
  view->content = engine::UIFactory::CreateRect("Content", carouselObject->transform(), viewSize);
  view->scrollAxis = ScrollAxis::Horizontal;
  view->swipeSelectSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_button_click");
  // The row keeps the cards at their own size instead of stretching them over the content. Its
  // spacing is not set here; the group is passed to the carousel together with the width
  // multiplier and the cards per viewport.
  auto* row = view->content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;

  auto* carousel = carouselObject->AddComponent<VehicleUIController>();
  carousel->_vehicleResourceData = engine::AssetDatabase::LoadConfig<VehicleResourceData>(GarageScreens::VehicleData);
  // The result of GetTemplate is used without a null check, so building this screen requires the
  // card's template. The carousel is given the template's own component, not an instance.
  carousel->vehicleCardTemplate = engine::AssetDatabase::GetTemplate(cardTemplate)->GetComponent<VehicleOnUI>();
  carousel->viewPortVehicleWidthMultiplier = widthMultiplier;
  carousel->viewPortVehicleAmount = vehiclesPerViewport;
  carousel->horizontalLayoutGroup = row;
  carousel->snapScrollViewScript = view;
  carousel->canvas = root.GetComponent<engine::Canvas>();
  carousel->universalButtonSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_button_click");

  // Centred at 440 and 64 wide, the arrows cover 408 to 472 of the view's half width of 480. They
  // are created after the viewport, so they follow it in child order and lie over its edges.
  Button("PreviousVehicleButton", panel, "<", runkit::Hex(InkColor), {-440.f, 20.f}, {64.f, 110.f}, carousel,
         &VehicleUIController::DecreaseCarIndex);
  Button("NextVehicleButton", panel, ">", runkit::Hex(InkColor), {440.f, 20.f}, {64.f, 110.f}, carousel,
         &VehicleUIController::IncreaseCarIndex);

  // The actions component must exist before the buttons, which name it as the target of their
  // clicks.
  auto* actions = root.AddComponent<VehicleTabActions>();
  actions->carousel = carousel;
  actions->view = view;
  // The view is centred at 20 and 280 high, so it ends at -120, exactly where this 60-high button
  // at -150 begins. The select button and the badge share the spot, so at most one of the three
  // should be active.
  actions->buyButton = Button("BuyVehicleButton", panel, "BUY", runkit::Hex(CoinColor), {0.f, -150.f},
                              {240.f, 60.f}, actions, &VehicleTabActions::BuyCentredVehicle);
  // This is the button's own caption, so a price written to it replaces "BUY".
  actions->buyPriceText = actions->buyButton->GetComponentInChildren<engine::Text>();
  actions->selectButton = Button("SelectVehicleButton", panel, "SELECT", runkit::Hex(GoColor), {0.f, -150.f},
                                 {240.f, 60.f}, actions, &VehicleTabActions::SelectCentredVehicle);
  engine::Image* selected = Card("SelectedBadge", panel, {240.f, 60.f}, {0.f, -150.f});
  // The badge only informs; it takes no clicks.
  selected->SetRaycastTarget(false);
  Ink("Label", selected->transform(), "SELECTED", 26, {0.f, 0.f}, {220.f, 48.f}, true)->SetColor(runkit::Hex(GoColor));
  actions->selectedBadge = selected->gameObject();
  // All three start hidden, so the screen opens without offering an action before the centred
  // vehicle's state is known.
  for (engine::GameObject* o : {actions->buyButton->gameObject(), actions->selectButton->gameObject(),
                                selected->gameObject()}) {
    o->SetActive(false);
  }
}

}  // namespace

void RegisterVehicleScreenTemplate() {
  // Registered ahead of the screen, so the lookup in BuildVehicleScreen finds it.
  engine::AssetDatabase::RegisterTemplate(std::string(cardTemplate), BuildCard);
  engine::AssetDatabase::RegisterTemplate(std::string(GarageScreens::Vehicle), BuildVehicleScreen);
}

}  // namespace crag::garagekit
