/*
 * Builds the garage's shared UI pieces on top of the run-screen kit and the UI factory, adding the
 * light card look, the text style and the placement. Positions are offsets from the parent's
 * centre, with y pointing up. TabScreen returns the card's transform so that the other builders
 * can hang their pieces on it. The currency badge returns nothing, because it wires up its own
 * counter.
 */
#include "content/garage/GarageKit.h"

#include "content/runscreens/RunScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/ui/UITextResource.h"

namespace crag::garagekit {

engine::Color Hex(const char* hex) { return runkit::Hex(hex); }

engine::Transform* TabScreen(engine::GameObject& root, std::string_view name, int sortOrder, engine::Vector2 cardSize,
                             const char* title) {
  engine::Transform* panel = runkit::PopScreen(root, name, sortOrder, false);
  engine::Image* card = Panel("Card", panel, CardColor, cardSize, {0.f, 0.f}, 22);
  // The title's centre sits 32 below the card's top edge. Its box ends 70 short of each side,
  // which clears the corner close button, as that reaches 58 in from the right edge.
  Ink("Title", card->transform(), title, 30, {0.f, cardSize.y * 0.5f - 32.f}, {cardSize.x - 140.f, 44.f}, true);
  return card->transform();
}

engine::Image* Card(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at) {
  engine::Image* card = engine::UIFactory::CreatePanel(name, parent, runkit::Hex(CardColor), size);
  card->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  return card;
}

engine::Text* Ink(const char* name, engine::Transform* parent, std::string text, int size, engine::Vector2 at,
                  engine::Vector2 box, bool bold, const char* color) {
  engine::Text* label = engine::UIFactory::CreateText(name, parent, std::move(text), size, Hex(color),
                                                      engine::TextAnchor::MiddleCenter, box);
  if (bold) label->SetFontStyle(engine::FontStyle::Bold);
  // Text takes no raycasts, so a tap on a label goes to whatever lies behind it.
  label->SetRaycastTarget(false);
  label->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  return label;
}

// Radius 22 is half the badge's height, which makes its ends round. The icon's shape differs as
// well as its colour: radius 15 on a 30 wide icon is a full circle for coins, while 6 gives a
// rounded square for diamonds.
void CurrencyBadge(const char* name, engine::Transform* parent, engine::Vector2 at, bool coins) {
  engine::Image* badge = engine::UIFactory::CreatePanel(name, parent, runkit::Hex(InkColor), {170.f, 44.f}, 22);
  badge->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  engine::Image* disc = engine::UIFactory::CreatePanel("Icon", badge->transform(),
                                                       runkit::Hex(coins ? CoinColor : DiamondColor),
                                                       {30.f, 30.f}, coins ? 15 : 6);
  disc->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-60.f, 0.f});
  engine::Text* amount = runkit::Label("Amount", badge->transform(), "0", 24, {16.f, 0.f}, {120.f, 40.f}, true);
  if (coins) amount->SetColor(runkit::Hex(CoinColor));
  auto* total = badge->gameObject()->AddComponent<UITextResource>();
  total->resourceType = coins ? ResourceType::Coin : ResourceType::Diamond;
  total->separatorType = NumberSeparatorType::Space;
  total->countWithAnimation = true;
  // The "0" above is only a starting text; this component shows the running total in it.
  total->_resourceText = amount;
}

engine::Button* Button(const char* name, engine::Transform* parent, const char* label, const char* color,
                       engine::Vector2 at, engine::Vector2 size) {
  engine::Button* button = runkit::Button(name, parent, label, Hex(color), at, size);
  if (auto* text = button->GetComponentInChildren<engine::Text>()) {
    // The caption follows the button's height: 56 or more gets size 24 and anything lower gets 20,
    // so the 48 high close button has a size 20 "X".
    text->SetFontSize(size.y >= 56.f ? 24 : 20);
    text->SetOutline(engine::Color(0.f, 0.f, 0.f, 0.35f), 1.f);
  }
  return button;
}

engine::Image* Panel(const char* name, engine::Transform* parent, const char* color, engine::Vector2 size,
                     engine::Vector2 at, int radius) {
  engine::Image* panel = engine::UIFactory::CreatePanel(name, parent, Hex(color), size, radius);
  panel->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  return panel;
}

engine::Button* CloseButton(const char* name, engine::Transform* card, engine::Vector2 cardSize) {
  // On a 440 by 380 card the centre lands at (186, 158), which leaves 10 to the right edge and 8
  // to the top.
  return Button(name, card, "X", RedColor, {cardSize.x * 0.5f - 34.f, cardSize.y * 0.5f - 32.f}, {48.f, 48.f});
}

engine::Text* PriceBadge(engine::Transform* parent, const char* currencyColor, float width, int size) {
  // With width 160 and size 20 the dot is 18 wide and centred at -61, so it covers -70 to -52. The
  // amount is centred at 13 in a box 126 wide, from -50 to 76, just clear of the dot.
  const float dot = static_cast<float>(size) * 0.9f;
  engine::Image* coin = engine::UIFactory::CreatePanel("Currency", parent, Hex(currencyColor), {dot, dot},
                                                       static_cast<int>(dot * 0.5f));
  // Neither the dot nor the amount takes raycasts, so a badge laid on a button leaves the press to
  // that button.
  coin->SetRaycastTarget(false);
  coin->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-width * 0.5f + dot * 0.5f + 10.f, 0.f});
  engine::Text* amount = runkit::Label("Price", parent, "0", size, {dot * 0.5f + 4.f, 0.f},
                                       {width - dot - 16.f, static_cast<float>(size) + 12.f}, true);
  amount->SetRaycastTarget(false);
  return amount;
}

}  // namespace crag::garagekit
