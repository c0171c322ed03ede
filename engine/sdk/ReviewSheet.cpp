/*
 * Builds a rating card in code and turns whichever ending comes first into one report to the
 * service. Begin must run before the first Update: it supplies the service and the countdown,
 * which otherwise starts at zero and would close the sheet at once. Star taps, "Not now" and the
 * time-out all meet in Close, where closed_ lets just the first one through.
 */
#include "engine/sdk/ReviewSheet.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/sdk/ReviewService.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace engine {
namespace {

// Colour text that FromHex can't read falls back to white instead of failing.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

}  // namespace

void ReviewSheet::Begin(ReviewService& service, float seconds) {
  service_ = &service;
  secondsLeft_ = seconds;
  Canvas* canvas = UIFactory::CreateCanvas("ReviewCanvas", kCanvasOrder, transform());
  Image* card = UIFactory::CreatePanel("ReviewCard", canvas->transform(), Hex("#F4F6F8"), {520.f, 190.f}, 18);
  RectTransform* cardRect = card->GetComponent<RectTransform>();
  cardRect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
  cardRect->SetAnchoredPosition({0.f, 115.f});

  Text* title = UIFactory::CreateText("Title", card->transform(), "Enjoying Crag?", 30, Hex("#263238"),
                                      TextAnchor::MiddleCenter, {480.f, 40.f});
  title->SetFontStyle(FontStyle::Bold);
  title->GetComponent<RectTransform>()->SetAnchoredPosition({0.f, 62.f});
  Text* line = UIFactory::CreateText("Prompt", card->transform(), "Tap a star to rate it.", 20, Hex("#546E7A"),
                                     TextAnchor::MiddleCenter, {480.f, 28.f});
  line->GetComponent<RectTransform>()->SetAnchoredPosition({0.f, 28.f});

  for (int i = 0; i < kStars; ++i) {
    Button* star = UIFactory::CreateButton("Star" + std::to_string(i + 1), card->transform(), "*", {56.f, 50.f},
                                           Hex("#FFC107"));
    // Five 56-wide stars at a 70 step sit at -140, -70, 0, 70 and 140, which centres the row and
    // leaves gaps of 14.
    star->GetComponent<RectTransform>()->SetAnchoredPosition({-140.f + 70.f * static_cast<float>(i), -22.f});
    // Copied per pass so that each listener keeps its own rating; the loop counter is gone by the
    // time a star is tapped.
    const int stars = i + 1;
    star->onClick.AddListener([this, stars] { Close(stars); });
    stars_[i] = star;
  }
  Button* notNow = UIFactory::CreateButton("NotNow", card->transform(), "Not now", {150.f, 36.f}, Hex("#90A4AE"));
  notNow->GetComponent<RectTransform>()->SetAnchoredPosition({0.f, -72.f});
  notNow->onClick.AddListener([this] { Close(0); });
  notNow_ = notNow;
}

Button* ReviewSheet::StarButton(int stars) const {
  // Ratings count from 1 and the array from 0: 5 reads stars_[4], while 0 and 6 give null.
  return stars >= 1 && stars <= kStars ? stars_[stars - 1].get() : nullptr;
}

Button* ReviewSheet::NotNowButton() const { return notNow_.get(); }

void ReviewSheet::Close(int stars) {
  if (closed_) return;
  // Set before the service is called, so a Close made from inside SheetClosed returns at once.
  closed_ = true;
  if (service_) service_->SheetClosed(stars);
  World::Current().Destroy(gameObject());
}

void ReviewSheet::Update() {
  if (closed_) return;
  secondsLeft_ -= Time::unscaledDeltaTime();
  // The service sees a time-out as 0, the same answer as "Not now".
  if (secondsLeft_ <= 0.f) Close(0);
}

}  // namespace engine
