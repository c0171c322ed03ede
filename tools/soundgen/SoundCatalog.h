#pragma once
// Every sound the game ships, by file name (assets/sounds/<name>.wav), with the function that makes it.

#include <span>
#include <string_view>

#include "tools/soundgen/Dsp.h"

namespace soundgen {

struct SoundEntry {
  std::string_view name;
  std::string_view description;
  bool loop;  // made to repeat seamlessly
  Buffer (*make)();
};

[[nodiscard]] std::span<const SoundEntry> Catalog();

// Makers, grouped by file.
Buffer EngineIdle();
Buffer EngineLow();
Buffer EngineMid();
Buffer EngineHigh();

Buffer Coin();
Buffer Diamond();
Buffer Fuel();
Buffer Jump();
Buffer Nitro();
Buffer Impact();
Buffer Crash();
Buffer Braking();
Buffer ButtonClick();
Buffer Purchase();
Buffer AirTime();
Buffer Flip();

Buffer EngineStart();
Buffer FuelLow();
Buffer FuelDepleted();

Buffer MusicMenu();
Buffer MusicRun();
Buffer Ambience();

}  // namespace soundgen
