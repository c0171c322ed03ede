/*
 * Builds the two card templates of the timer demo and the small components that caption them. The
 * builders lay out blank cards and hand the changing parts to InGameReward or DailyEvent on the
 * same root. RewardCardCaption and EventCardDates then fill in one label apiece in Start(),
 * reading the id or the dates from that neighbour. Those values therefore have to be set before
 * Start() runs.
 */
#include "content/timetest/TimerCards.h"

#include <cctype>
#include <string>

#include "engine/asset/AssetDatabase.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprites.h"
#include "framework/time/DailyEvent.h"
#include "framework/time/InGameReward.h"

namespace crag {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 cardSize{184.f, 130.f};
constexpr int cardRadius = 16;

// Text that does not parse as a colour gives white instead of an error.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

engine::Image* CardBackground(engine::GameObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta(cardSize);
  auto* background = root.AddComponent<engine::Image>();
  background->SetColor(Hex("#F5F7FA"));
  background->SetSprite(engine::UISprites::RoundedRect(cardRadius));
  background->SetType(engine::Image::Type::Sliced);
  return background;
}

// Centred across the card, so only the height varies. Raycasts are off so that a press on the text
// reaches the card behind it, which on the reward card is the button.
engine::Text* Label(const char* name, engine::Transform* parent, const char* text, int size, Color color, float y,
                    Vector2 box = {170.f, 28.f}) {
  engine::Text* label = engine::UIFactory::CreateText(name, parent, text, size, color, engine::TextAnchor::MiddleCenter, box);
  label->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, y});
  label->SetRaycastTarget(false);
  return label;
}

engine::Image* Disc(const char* name, engine::Transform* parent, Color color, int diameter, float y) {
  engine::Image* disc = engine::UIFactory::CreateImage(name, parent, color,
                                                       {static_cast<float>(diameter), static_cast<float>(diameter)});
  disc->SetSprite(engine::UISprites::Disc(diameter));
  disc->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, y});
  disc->SetRaycastTarget(false);
  return disc;
}

// The whole card is the button, with the background as the graphic that shows its state.
void BuildRewardCard(engine::GameObject& root) {
  engine::Image* background = CardBackground(root);
  auto* button = root.AddComponent<engine::Button>();
  button->SetTargetGraphic(background);
  // This is a local copy, so the changes count only once SetColors() hands it back.
  engine::ColorBlock colors = button->colors();
  colors.disabledColor = Color::white();  // counting down: the card stays bright, it just cannot be pressed
  colors.highlightedColor = Hex("#FFF3CD");
  button->SetColors(colors);

  engine::Text* caption = Label("Caption", root.transform(), "", 18, Hex("#37474F"), 44.f);
  caption->SetFontStyle(engine::FontStyle::Bold);
  constexpr float ringY = -12.f;
  // Three discs on one centre make the ring: a grey track, the amber fill over it and a dark hub
  // on top. With diameters of 84 and 64, a band 10 wide stays visible. The order of creation
  // matters, since a later disc covers an earlier one.
  Disc("Ring", root.transform(), Hex("#CFD8DC"), 84, ringY);
  engine::Image* fill = Disc("Fill", root.transform(), Hex("#FFC107"), 84, ringY);
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Radial360);
  fill->SetFillOrigin(engine::Image::RadialTop);
  // Starts as a full circle; a lower amount uncovers the grey track beneath.
  fill->SetFillAmount(1.f);
  Disc("Hub", root.transform(), Hex("#263238"), 64, ringY);
  engine::Text* countdown = Label("Countdown", root.transform(), "--", 20, Color::white(), ringY, {64.f, 30.f});
  countdown->SetFontStyle(engine::FontStyle::Bold);

  auto* reward = root.AddComponent<InGameReward>();
  reward->radialImage = fill;
  reward->countdownText = countdown;
  root.AddComponent<RewardCardCaption>()->label = caption;
}

void BuildEventCard(engine::GameObject& root) {
  CardBackground(root);
  engine::Image* band = engine::UIFactory::CreatePanel("Band", root.transform(), Hex("#26C6DA"), {cardSize.x, 44.f},
                                                       cardRadius);
  // Flush with the card's top: (130 - 44) / 2 = 43, which is also the height given to the title so
  // that it sits in the middle of the band.
  band->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, (cardSize.y - 44.f) * 0.5f});
  band->SetRaycastTarget(false);
  engine::Text* title = Label("Title", root.transform(), "", 15, Color::white(), 43.f, {172.f, 40.f});
  title->SetFontStyle(engine::FontStyle::Bold);
  engine::Text* info = Label("Info", root.transform(), "", 17, Hex("#546E7A"), 6.f);
  engine::Text* counter = Label("Counter", root.transform(), "", 26, Hex("#263238"), -22.f, {170.f, 34.f});
  counter->SetFontStyle(engine::FontStyle::Bold);
  engine::Text* dates = Label("Dates", root.transform(), "", 13, Hex("#78909C"), -50.f, {176.f, 22.f});
  // Can be added ahead of DailyEvent because it looks for that component in Start(), not when it
  // is created.
  root.AddComponent<EventCardDates>()->label = dates;

  auto* dailyEvent = root.AddComponent<DailyEvent>();
  dailyEvent->eventTitle = title;
  dailyEvent->eventInfo = info;
  dailyEvent->counterText = counter;
}

// "coinChest" -> "Coin Chest".
std::string Caption(const std::string& id) {
  std::string text;
  for (std::size_t i = 0; i < id.size(); ++i) {
    // Cast first, because isupper and toupper are undefined for negative char values.
    const auto c = static_cast<unsigned char>(id[i]);
    // A space goes in only where a capital follows something that is not one, so runs of capitals
    // stay whole: "dailyXPBonus" becomes "Daily XPBonus". An empty id gives an empty caption.
    if (i > 0 && std::isupper(c) && !std::isupper(static_cast<unsigned char>(id[i - 1]))) text += ' ';
    text += static_cast<char>(i == 0 ? std::toupper(c) : c);
  }
  return text;
}

}  // namespace

void RegisterTimerCardTemplates() {
  engine::AssetDatabase::RegisterTemplate(std::string(RewardCardTemplate), BuildRewardCard);
  engine::AssetDatabase::RegisterTemplate(std::string(EventCardTemplate), BuildEventCard);
}

void EventCardDates::Start() {
  const DailyEvent* dailyEvent = GetComponent<DailyEvent>();
  engine::Text* text = label.get();
  if (!text || !dailyEvent) return;
  // The day of each date text: what precedes a 'T' or a space.
  const auto day = [](const std::string& date) { return date.substr(0, date.find_first_of("T ")); };
  // "2025-06-07T10:00" is cut to "2025-06-07". A date with neither separator is shown whole, since
  // find_first_of then returns npos and substr takes everything.
  text->SetText(day(dailyEvent->startDateTime) + " to " + day(dailyEvent->endDateTime));
}

// Without a label or a reward beside it, the caption keeps the empty text it was built with.
void RewardCardCaption::Start() {
  const InGameReward* reward = GetComponent<InGameReward>();
  if (engine::Text* text = label.get(); text && reward) text->SetText(Caption(reward->ID()));
}

}  // namespace crag
