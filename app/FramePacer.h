#pragma once
// Holds a windowed run to Application::targetFrameRate (60 when unset): each frame waits for its slot on a
// steady schedule; a frame that ran late moves the schedule instead of rushing the next frames to catch up.

#include <chrono>

namespace crag::app {

class FramePacer {
 public:
  static constexpr int kDefaultFrameRate = 60;
  using Clock = std::chrono::steady_clock;

  // The rate a target of `targetFrameRate` means (<= 0: the default).
  [[nodiscard]] static int EffectiveRate(int targetFrameRate);
  // Sleeps until this frame's slot ends.
  void Wait(int targetFrameRate);
  // The next slot after a frame that ended at `now`; exposed for tests.
  [[nodiscard]] Clock::time_point NextDeadline(Clock::time_point now, int targetFrameRate);

 private:
  Clock::time_point deadline_{};
  bool started_ = false;
};

}  // namespace crag::app
