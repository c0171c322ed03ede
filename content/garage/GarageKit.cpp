#include "content/garage/GarageKit.h"

#include "content/runscreens/RunScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/ui/UITextResource.h"

namespace crag::garagekit {

engine::Image* Card(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at) {
  engine::Image* card = engine::UIFactory::CreatePanel(name, parent, runkit::Hex(CardColor), size);
  card->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  return card;
}

engine::Text* Ink(const char* name, engine::Transform* parent, std::string text, int size, engine::Vector2 at,
                  engine::Vector2 box, bool bold) {
  engine::Text* label = engine::UIFactory::CreateText(name, parent, std::move(text), size, runkit::Hex(InkColor),
                                                      engine::TextAnchor::MiddleCenter, box);
  if (bold) label->SetFontStyle(engine::FontStyle::Bold);
  label->SetRaycastTarget(false);
  label->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  return label;
}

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
  total->_resourceText = amount;
}

}  // namespace crag::garagekit
