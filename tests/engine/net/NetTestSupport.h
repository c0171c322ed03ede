#pragma once
// Helpers for tests that wait on real network traffic: run frames until a condition holds, bounded by wall time
// so a broken request fails the test instead of hanging it.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/World.h"

namespace crag::testing {

inline bool PumpUntil(engine::World& world, const std::function<bool()>& done, double wallSeconds = 10.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    world.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace crag::testing
