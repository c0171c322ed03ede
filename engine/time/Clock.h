#pragma once
// Where a world's frames get their real time from. Windowed play uses the steady clock; headless runs and tests
// use the virtual clock, which advances one fixed frame per tick so a run replays bit for bit.

#include <chrono>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the clock started.
  [[nodiscard]] virtual double Now() const = 0;
  // Called by the world once per frame before it reads Now(); a virtual clock advances here.
  virtual void BeginFrame() {}
};

class SteadyClock final : public Clock {
 public:
  SteadyClock() : start_(std::chrono::steady_clock::now()) {}
  [[nodiscard]] double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

class VirtualClock final : public Clock {
 public:
  static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;
  explicit VirtualClock(double frameSeconds = kDefaultFrameSeconds) : frameSeconds_(frameSeconds) {}

  [[nodiscard]] double Now() const override { return static_cast<double>(frames_) * frameSeconds_ + extra_; }
  void BeginFrame() override { ++frames_; }

  void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }
  [[nodiscard]] double FrameSeconds() const { return frameSeconds_; }
  // Jumps real time forward (a hitch, or the app coming back from the background).
  void Advance(double seconds) { extra_ += seconds; }

 private:
  double frameSeconds_;
  long long frames_ = 0;
  double extra_ = 0.0;
};

}  // namespace engine
