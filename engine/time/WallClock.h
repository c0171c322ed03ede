#pragma once
// Real seconds that pass outside the game, for time-outs about the network and SDKs. The frame clock cannot serve:
// a headless run's virtual clock runs far faster than the wall, so a server that answers at once would still miss
// a time-out counted in frames. Tests hold the clock still and move it by hand, so no test waits for real time.
//
//   engine::WallClock& wall = world.System<engine::WallClock>();
//   const double giveUpAt = wall.Now() + 5.0;

#include <chrono>
#include <optional>

#include "engine/core/WorldSystem.h"

namespace engine {

class World;

class WallClock final : public WorldSystem {
 public:
  explicit WallClock(World&) {}

  // Seconds since this world's clock was first asked; while held, the held value.
  [[nodiscard]] double Now() const {
    if (held_) return *held_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

  // Tests: freeze the clock at its current reading; Advance then moves it.
  void Hold() { held_ = Now(); }
  void Advance(double seconds) {
    if (held_) *held_ += seconds;
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::optional<double> held_;
};

}  // namespace engine
