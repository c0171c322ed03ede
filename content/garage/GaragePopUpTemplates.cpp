/*
 * Builds the garage's two purchase pop-ups, one for cars and one for upgrades, and registers them
 * as screen templates. Both start from the same dimmed, animated panel, put a light card with a
 * price pill on it, and hand the parts that change to a component on the root. The car pop-up is
 * itself the screen and gets its click listeners here. The upgrade pop-up pairs a plain screen
 * with a controller that receives the buttons.
 */
#include "content/garage/GaragePopUpTemplates.h"

#include <string>

#include "content/runscreens/RunScreenKit.h"
#include "content/screens/ScreenTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprites.h"
#include "framework/screens/NorvaneScreenTweenAnimation.h"
#include "framework/sound/SoundPlayerSO.h"
#include "menus/garage/CarPurchasePopUpScreen.h"
#include "menus/garage/UpgradePopUpController.h"

namespace crag {
namespace {

using engine::Color;
using engine::Transform;
using engine::UIFactory;
using engine::Vector2;
using runkit::Hex;

// At 440 wide and 215 right of the centre, the car card covers x from -5 to 435, so almost the
// whole left half stays free for the showroom.
constexpr Vector2 CarCardAt{215.f, 0.f};
constexpr Vector2 CarCardSize{440.f, 380.f};
constexpr Vector2 UpgradeCardSize{460.f, 360.f};

Color Ink() { return Hex("#263238"); }
Color SoftInk() { return Hex("#546E7A"); }

// The component's object must have a RectTransform, as the lookup is used untested.
void Place(engine::Component* ui, Vector2 at) { ui->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at); }

engine::Text* CardText(const char* name, Transform* parent, std::string text, int size, Color color, Vector2 at,
                       Vector2 box, bool bold) {
  engine::Text* label = UIFactory::CreateText(name, parent, std::move(text), size, color,
                                              engine::TextAnchor::MiddleCenter, box);
  if (bold) label->SetFontStyle(engine::FontStyle::Bold);
  Place(label, at);
  return label;
}

// The pop-up's screen on the root, and its panel, with a light dim that keeps the showroom in view.
template <class Screen>
Transform* PopUpPanel(engine::GameObject& root, Screen& screen, std::string_view name) {
  // The screen component must already be on the root, because it is passed in to be set up
  // together with its opening and closing animations.
  NorvaneScreenTweenAnimation* animation = SetUpTweenScreen(root, screen, std::string(name), GaragePopUps::SortOrder,
                                                            {"screen_fade_in", "screen_scale_in"},
                                                            {"screen_fade_out"}, true);
  // Content goes under the transform that the animation drives, so the dim and the card follow it
  // as the pop-up opens and closes.
  Transform* panel = animation->targetTransform.get();
  // Much larger than the cards, so the dim still reaches the edges on wide screens. It is created
  // before the card, which the builders add to the same panel afterwards.
  UIFactory::CreateImage("Dim", panel, Color(0.f, 0.f, 0.f, 0.25f), {4000.f, 4000.f});
  return panel;
}

// The price on a dark pill, so the gold reads on the light card.
engine::Text* PricePill(Transform* card, Vector2 at) {
  // Radius 29 is half the height, so the ends are fully round. Inside, the coin covers x from -97
  // to -63 and the price box -58 to 102, which leaves 5 between them.
  engine::Image* pill = UIFactory::CreatePanel("PricePill", card, Ink(), {230.f, 58.f}, 29);
  Place(pill, at);
  engine::Image* coin = UIFactory::CreateImage("Coin", pill->transform(), Hex("#FFC107"), {34.f, 34.f});
  // The image is a plain square; this sprite makes it a round coin.
  coin->SetSprite(engine::UISprites::Disc(64));
  Place(coin, {-80.f, 0.f});
  return CardText("Price", pill->transform(), "0", 36, Hex("#FFC107"), {22.f, 0.f}, {160.f, 50.f}, true);
}

void BuildCarPurchasePopUp(engine::GameObject& root) {
  auto* popUp = root.AddComponent<CarPurchasePopUpScreen>();
  Transform* panel = PopUpPanel(root, *popUp, GaragePopUps::CarPurchase);
  engine::Image* card = UIFactory::CreatePanel("Card", panel, Hex("#F5F7FA"), CarCardSize);
  Place(card, CarCardAt);
  Transform* c = card->transform();
  // Name and description start empty and the price starts at "0"; the pop-up component holds these
  // texts so that it can fill them for the car on offer.
  popUp->nameText = CardText("Name", c, "", 38, Ink(), {0.f, 145.f}, {400.f, 52.f}, true);
  popUp->descriptionText = CardText("Description", c, "", 21, SoftInk(), {0.f, 95.f}, {400.f, 52.f}, false);
  popUp->priceText = PricePill(c, {0.f, 30.f});

  // This line and the "Not enough coins yet" line are alternatives. They cover y from -49 to -15
  // and from -37 to -7, so they overlap and only one of them can be shown at a time.
  engine::Text* ready = CardText("PurchaseAvailable", c, "Ready to drive it home?", 22, Hex("#2E7D32"), {0.f, -32.f},
                                 {400.f, 34.f}, true);
  popUp->purchaseAvailableObject = ready->gameObject();
  engine::Text* short_ = CardText("PurchaseDisabled", c, "Not enough coins yet", 22, Hex("#E53935"), {0.f, -22.f},
                                  {400.f, 30.f}, true);
  popUp->purchaseDisabledObject = short_->gameObject();
  engine::Button* getCoins = runkit::Button("GetCoinsButton", c, "GET COINS", Hex("#FFC107"), {0.f, -70.f},
                                            {200.f, 44.f});
  // A persistent listener is kept when the template is copied, so the click reaches the copy's own
  // component.
  getCoins->onClick.AddPersistentListener(popUp, &CarPurchasePopUpScreen::GetCoins, "GetCoins");
  // Stored as a game object, like the two message lines, so the whole button can be switched on or
  // off; the buy button is stored as a Button instead.
  popUp->getCoinsButton = getCoins->gameObject();

  engine::Button* cancel = runkit::Button("CancelPurchaseButton", c, "CANCEL", Hex("#90A4AE"), {-105.f, -140.f},
                                          {190.f, 60.f});
  cancel->onClick.AddPersistentListener(popUp, &CarPurchasePopUpScreen::CloseScreen, "CloseScreen");
  engine::Button* confirm = runkit::Button("ConfirmPurchaseButton", c, "BUY", Hex("#4CAF50"), {105.f, -140.f},
                                           {190.f, 60.f});
  confirm->onClick.AddPersistentListener(popUp, &CarPurchasePopUpScreen::PurchaseButton, "PurchaseButton");
  popUp->purchaseButton = confirm;
  // Null while no store template is registered under that name.
  popUp->iapShopScreen = GaragePopUps::Template(GaragePopUps::InAppStore);
}

SoundPlayerSO* Sound(const char* name) { return engine::AssetDatabase::LoadConfig<SoundPlayerSO>(name); }

void BuildUpgradePopUp(engine::GameObject& root) {
  auto* screen = root.AddComponent<NorvaneScreen>();
  Transform* panel = PopUpPanel(root, *screen, GaragePopUps::UpgradePurchase);
  auto* controller = root.AddComponent<UpgradePopUpController>();
  engine::Image* card = UIFactory::CreatePanel("Card", panel, Hex("#F5F7FA"), UpgradeCardSize);
  Transform* c = card->transform();
  controller->upgradeName = CardText("Name", c, "", 36, Ink(), {0.f, 135.f}, {380.f, 50.f}, true);
  engine::Image* frame = UIFactory::CreatePanel("PictureFrame", c, Hex("#CFD8DC"), {112.f, 112.f}, 20);
  Place(frame, {0.f, 50.f});
  controller->upgradeImage = UIFactory::CreateImage("Picture", frame->transform(), Color::white(), {96.f, 96.f});
  // A picture that is not square keeps its shape inside the 96 by 96 box, which itself leaves a
  // border of 8 within the 112 wide frame.
  controller->upgradeImage->SetPreserveAspect(true);
  controller->upgradePrice = PricePill(c, {0.f, -40.f});
  // Unlike in the car pop-up, no listeners are added to the three buttons here; their clicks are
  // left to the controller that receives them.
  controller->watchAdButton = runkit::Button("UpgradeWatchAdButton", c, "FREE (AD)", Hex("#26C6DA"),
                                             {-110.f, -125.f}, {200.f, 60.f});
  controller->purchaseButton = runkit::Button("UpgradePurchaseButton", c, "UPGRADE", Hex("#4CAF50"),
                                              {110.f, -125.f}, {200.f, 60.f});
  // Centred at (200, 150) on the 460 by 360 card, the button ends 6 from the right edge and 6 from
  // the top.
  engine::Button* close = runkit::Button("UpgradeCloseButton", c, "X", Hex("#90A4AE"), {200.f, 150.f}, {48.f, 48.f});
  controller->closeButton = close;
  controller->genericClickSound = Sound("sfx_button_click");
  controller->negativeClickSound = Sound("sfx_button_click");
  controller->upgradeClickSound = Sound("sfx_purchase");
}

}  // namespace

void GaragePopUps::Register() {
  // Both templates are registered together, so finding the car pop-up is enough to know that the
  // upgrade one is there too.
  if (engine::AssetDatabase::HasTemplate(CarPurchase)) return;
  engine::AssetDatabase::RegisterTemplate(std::string(CarPurchase), BuildCarPurchasePopUp);
  engine::AssetDatabase::RegisterTemplate(std::string(UpgradePurchase), BuildUpgradePopUp);
}

// The test comes first so that a name without a template gives null and never reaches TemplateOf;
// callers have to be ready for that null.
NorvaneScreen* GaragePopUps::Template(std::string_view name) {
  if (!engine::AssetDatabase::HasTemplate(name)) return nullptr;  // a screen still to come is simply absent
  return runkit::TemplateOf(name);
}

}  // namespace crag
