/*
 * Averages per-frame rates over an interval and writes the result to a label it builds itself.
 * Start creates the canvas and label, then Update feeds Count with the scaled frame time and the
 * time scale. Count holds the running sum and publishes it when the interval runs out.
 */
#include "devtools/diagnostics/FPSCounter.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/flow/GameTime.h"

namespace crag::devtools {
namespace {
constexpr int canvasOrder = 900;  // over every screen
}

std::string FPSCounter::Reading(float fps) { return fmt::format("{:.1f}FPS", std::isfinite(fps) ? fps : 0.f); }

engine::Text* FPSCounter::Label() const { return label.get(); }

void FPSCounter::Start() {
  engine::DontDestroyOnLoad(gameObject());
  StartInterval();
  engine::Canvas* canvas = engine::UIFactory::CreateCanvas("FPSCounterCanvas", canvasOrder, gameObject()->transform());
  // An unset or negative font size falls back to 16.
  engine::Text* text = engine::UIFactory::CreateText("Reading", canvas->transform(), Reading(currentFps),
                                                     fontSizeValue > 0 ? fontSizeValue : 16, fontColor,
                                                     engine::TextAnchor::MiddleRight, {LabelWidth, LabelHeight});
  text->SetFontStyle(engine::FontStyle::Bold);
  text->SetRaycastTarget(false);
  engine::RectTransform* rect = engine::RectTransform::Of(text->gameObject());
  rect->SetAnchors({1.f, 1.f}, {1.f, 1.f});
  rect->SetPivot({1.f, 1.f});
  rect->SetAnchoredPosition({-LabelRight, -LabelTop});
  label = text;
}

void FPSCounter::Count(float dt, float scale) {
  // Written as a negation so that NaN is turned away as well as zero and negative times.
  if (!(dt > 0.f)) return;
  timeLeft -= dt;
  // Dividing the scale by scaled time gives the real rate: at half speed, 0.5 / 0.01 s is 50.
  accumulatedFps += scale / dt;
  ++frameCount;
  // An updateInterval of 0 ends the interval on each counted frame, so the reading is then that
  // frame's own rate.
  if (timeLeft <= 0.f) {
    currentFps = accumulatedFps / static_cast<float>(frameCount);
    timeLeft = updateInterval;
    accumulatedFps = 0.f;
    frameCount = 0;
    if (engine::Text* text = label.get()) text->SetText(Reading(currentFps));
  }
}

void FPSCounter::Update() { Count(GameTime::DeltaTime(), GameTime::TimeScale()); }

}  // namespace crag::devtools
