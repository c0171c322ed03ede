#pragma once
// How a playlist walks its sounds.

#include <cstdint>

#include "engine/io/Json.h"

namespace crag {

enum class SoundPlayType : std::int32_t {
  Single = 0,      // one weighted random choice
  AllOrdered = 1,  // every sound in list order
  AllShuffle = 2,  // every sound once, in random order
};

// Accepts the names above or their numbers; an unknown name reads as Single with one error line. A number outside
// the list is kept as it is: the playlist treats every value other than 0 and 1 as a shuffle.
void from_json(const engine::Json& json, SoundPlayType& type);
void to_json(engine::Json& json, SoundPlayType type);

}  // namespace crag
