/*
 * Provides the shared frame and text style of the garage's menu screens. CardScreen lays a card
 * and title band on a pop-up screen and returns the card, to which builders attach their content.
 */
#include "content/menuscreens/MenuScreenKit.h"

#include "content/runscreens/RunScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace crag::menukit {

engine::Transform* CardScreen(engine::GameObject& root, std::string_view name, int sortOrder,
                              engine::Vector2 cardSize, const char* title) {
  engine::Transform* panel = runkit::PopScreen(root, name, sortOrder, true);
  engine::Image* card = engine::UIFactory::CreatePanel("Card", panel, runkit::Hex(CardColor), cardSize, 20);
  constexpr float bandHeight = 64.f;
  engine::Image* band = engine::UIFactory::CreatePanel("TitleBand", card->transform(), runkit::Hex(BandColor),
                                                       {cardSize.x, bandHeight}, 20);
  // Puts the band flush with the card's top edge: for a card 380 high, y = (380 - 64) / 2 = 158,
  // so the band covers 126 to 190. Content must stay below that.
  band->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, (cardSize.y - bandHeight) * 0.5f});
  // The title's box stops 70 short of each side, which leaves room for a close button in the band.
  runkit::Label("Title", band->transform(), title, 34, {0.f, 0.f}, {cardSize.x - 140.f, bandHeight}, true);
  return card->transform();
}

engine::Text* Ink(const char* name, engine::Transform* parent, std::string text, int size, engine::Vector2 at,
                  engine::Vector2 box, bool bold) {
  engine::Text* label = engine::UIFactory::CreateText(name, parent, std::move(text), size, runkit::Hex(InkColor),
                                                      engine::TextAnchor::MiddleCenter, box);
  if (bold) label->SetFontStyle(engine::FontStyle::Bold);
  // `at` places the centre of the box, and the text is centred inside it.
  label->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  return label;
}

}  // namespace crag::menukit
