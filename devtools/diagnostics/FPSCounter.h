#pragma once
// A frames-per-second reading in the top-right corner: the mean of the per-frame rates (time scale / frame time)
// over an interval of updateInterval seconds of scaled game time, shown as one decimal followed by "FPS". The
// counter's object survives scene changes from its first start, and it draws its label on a canvas of its own.
//
// A frame of zero scaled time (a paused game) has no rate: it is left out and does not advance the interval, so
// the reading never shows NaN.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Text;
}

namespace crag::devtools {

class FPSCounter : public engine::Behaviour {
 public:
  // The label's box: 100 x 25 in the top-right corner, under the run's coin and diamond counters (the top-left
  // corner holds the fuel gauge).
  static constexpr float LabelRight = 18.f, LabelTop = 112.f, LabelWidth = 100.f, LabelHeight = 25.f;

  // ---- designer data ----
  float updateInterval = 0.f;
  int fontSizeValue = 0;
  engine::Color fontColor{0.f, 1.f, 0.f, 1.f};

  [[nodiscard]] float CurrentFps() const { return currentFps; }
  [[nodiscard]] static std::string Reading(float fps);
  [[nodiscard]] engine::Text* Label() const;

  // Begins an interval of updateInterval seconds (done at start).
  void StartInterval() { timeLeft = updateInterval; }

  void Start() override;
  void Update() override;
  // Advances the reading by one frame of `dt` scaled seconds at time scale `scale`.
  void Count(float dt, float scale);

 private:
  float accumulatedFps = 0.f;
  int frameCount = 0;
  float timeLeft = 0.f;
  float currentFps = 0.f;
  engine::Ref<engine::Text> label;
};

}  // namespace crag::devtools
