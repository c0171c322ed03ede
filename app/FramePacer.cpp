#include "app/FramePacer.h"

#include <thread>

namespace crag::app {

int FramePacer::EffectiveRate(int targetFrameRate) { return targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate; }

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point now, int targetFrameRate) {
  const auto slot = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / EffectiveRate(targetFrameRate)));
  if (!started_) {
    deadline_ = now + slot;
    started_ = true;
    return deadline_;
  }
  deadline_ += slot;
  // More than a slot behind (a hitch, a breakpoint): start the schedule afresh from now.
  if (deadline_ + slot < now) deadline_ = now + slot;
  return deadline_;
}

void FramePacer::Wait(int targetFrameRate) {
  const Clock::time_point until = NextDeadline(Clock::now(), targetFrameRate);
  std::this_thread::sleep_until(until);
}

}  // namespace crag::app
