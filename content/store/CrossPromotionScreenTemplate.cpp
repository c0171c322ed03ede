/*
 * Builds the cross-promotion screen in code and registers it as a template. The root holds the
 * screen component, the ad service and the driver; under its layer sit an icon button, a MORE
 * GAMES button and a pop-up panel. Clicks on the first two go to the driver, while the pop-up's
 * own buttons call the AdPanel on its backdrop. The driver is handed the icon's object and the
 * panel, both of which start inactive.
 */
#include "content/store/CrossPromotionScreenTemplate.h"

#include "content/runscreens/RunScreenKit.h"
#include "content/screens/ScreenTemplates.h"
#include "content/store/StoreScreenTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/screens/NorvaneScreen.h"
#include "services/inhouseads/AdPanel.h"
#include "services/inhouseads/InHouseAdService.h"
#include "services/inhouseads/TestInhouseAd.h"

namespace crag {
namespace {

using engine::Color;
using engine::Vector2;
using runkit::Hex;

// The close button's place is worked out from this size, but the other offsets on the card are
// plain numbers, so a new size means checking those by hand.
constexpr Vector2 panelCardSize{520.f, 430.f};

// The pop-up: dimmed backdrop, a light card with the advertised game's title and picture, PLAY NOW and a close X.
AdPanel* BuildPanel(engine::Transform* parent) {
  engine::Image* dim = engine::UIFactory::CreateImage("CrossPromotionPanel", parent, Color(0.f, 0.f, 0.f, 0.5f),
                                                      {4000.f, 4000.f});
  // The component sits on the backdrop, not on the card, so switching this one object on or off
  // takes the dimming, the card and both buttons with it.
  auto* panel = dim->gameObject()->AddComponent<AdPanel>();
  engine::Image* card = engine::UIFactory::CreatePanel("Card", dim->transform(), Hex("#F5F7FA"), panelCardSize);
  engine::Transform* c = card->transform();
  engine::Text* tag = engine::UIFactory::CreateText("Tag", c, "FROM THE MAKERS OF CRAG", 16, Hex("#607D8B"),
                                                    engine::TextAnchor::MiddleCenter, {460.f, 24.f});
  tag->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 188.f});
  engine::Text* title = engine::UIFactory::CreateText("Title", c, "", 30, Hex("#263238"),
                                                      engine::TextAnchor::MiddleCenter, {440.f, 44.f});
  title->SetFontStyle(engine::FontStyle::Bold);
  title->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 152.f});
  panel->title = title;
  // Offsets run from the card's centre: the 252-high picture spans -126 to 126, the title starts
  // at 130 and PLAY NOW ends at -142.
  engine::Image* picture = engine::UIFactory::CreateImage("Picture", c, Color::white(), {448.f, 252.f});
  picture->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 0.f});
  panel->image = picture;
  engine::Button* confirm = runkit::Button("CrossPromotionConfirmButton", c, "PLAY NOW", Hex("#4CAF50"),
                                           {0.f, -172.f}, {260.f, 60.f});
  confirm->onClick.AddPersistentListener(panel, &AdPanel::OnConfirmButtonClicked, "OnConfirmButtonClicked");
  // With the card at 520 by 430 this gives {252, 207}, so the 52-wide button straddles the top
  // right corner and sticks out 18 past both edges.
  engine::Button* close = runkit::Button("CrossPromotionCloseButton", c, "X", Hex("#E53935"),
                                         {panelCardSize.x * 0.5f - 8.f, panelCardSize.y * 0.5f - 8.f}, {52.f, 52.f});
  close->onClick.AddPersistentListener(panel, &AdPanel::OnCloseButtonClicked, "OnCloseButtonClicked");
  dim->gameObject()->SetActive(false);
  return panel;
}

void BuildCrossPromotionScreen(engine::GameObject& root) {
  auto* screen = root.AddComponent<NorvaneScreen>();
  screen->_name = std::string(StoreScreens::CrossPromotion);
  screen->_sortOrder = StoreScreens::CrossPromotionOrder;
  screen->Reset();
  engine::Transform* layer = root.transform()->GetChild(0);
  // The two left-edge buttons are anchored to this rectangle, so its size decides where they land.
  engine::RectTransform::Of(layer->gameObject())->SetSizeDelta({960.f, 540.f});

  root.AddComponent<InHouseAdService>();
  auto* driver = root.AddComponent<TestInhouseAd>();

  // Left edge, under the garage's top bar: the rotating icon ad, then the button that asks for the panel.
  engine::Button* icon = engine::UIFactory::CreateButton("CrossPromotionIconButton", layer, "", {84.f, 84.f},
                                                         Hex("#FFFFFF"));
  auto* iconRect = icon->GetComponent<engine::RectTransform>();
  // Anchored to the middle of the left edge. The centre at 62 less half of 84 leaves a margin of
  // 20, the same as MORE GAMES gets from 95 less half of 150.
  iconRect->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
  iconRect->SetAnchoredPosition({62.f, 40.f});
  if (engine::Text* label = icon->GetComponentInChildren<engine::Text>(true)) label->gameObject()->SetActive(false);
  // The icon image must be the button's first child.
  engine::Image* iconImage = engine::UIFactory::CreateImage("Icon", icon->transform(), Color::white(), {72.f, 72.f});
  // The button already has its label as a child, hidden above but still there, so the new image
  // has to be moved in front of it.
  iconImage->transform()->SetSiblingIndex(0);
  icon->onClick.AddPersistentListener(driver, &TestInhouseAd::InHouseaAdClick, "InHouseaAdClick");
  icon->gameObject()->SetActive(false);
  driver->adButton = icon->gameObject();

  engine::Button* more = runkit::Button("MoreGamesButton", layer, "MORE GAMES", Hex("#26C6DA"), {0.f, 0.f},
                                        {150.f, 44.f});
  auto* moreRect = more->GetComponent<engine::RectTransform>();
  moreRect->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
  moreRect->SetAnchoredPosition({95.f, -40.f});
  if (engine::Text* label = more->GetComponentInChildren<engine::Text>(true)) label->SetFontSize(18);
  more->onClick.AddPersistentListener(driver, &TestInhouseAd::CheckInHouseAd, "CheckInHouseAd");

  // Built last so that the panel comes after both buttons among the layer's children and its
  // backdrop covers them.
  driver->adPanel = BuildPanel(layer);
}

}  // namespace

void RegisterCrossPromotionTemplate() {
  engine::AssetDatabase::RegisterTemplate(std::string(StoreScreens::CrossPromotion), BuildCrossPromotionScreen);
}

}  // namespace crag
