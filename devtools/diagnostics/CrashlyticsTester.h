#pragma once
// Raises a test error in its first frame and then in every 61st (60 quiet frames, one failing frame), so that
// developers can watch errors reach the crash reporting. The error escapes TickAndThrow; the component's own
// frame callback is the boundary that hands it to the engine log as an error line (where the crash reporting
// picks error lines up) and lets the frame go on.

#include <stdexcept>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace crag::devtools {

class CrashlyticsTester : public engine::Behaviour {
 public:
  static constexpr std::string_view Message = "test exception please ignore";
  static constexpr int QuietFrames = 60;

  [[nodiscard]] int FrameCountdown() const { return frameCountdown; }
  // Throws std::runtime_error(Message) when the countdown has run out; counts down otherwise.
  void TickAndThrow();

  void Start() override;
  void Update() override;

 private:
  int frameCountdown = 0;
};

}  // namespace crag::devtools
