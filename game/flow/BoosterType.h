#pragma once
// The three in-run boosters.

#include <cstdint>

namespace crag {

enum class BoosterType : std::int32_t { Jump = 0, Nitro = 1, Skip = 2 };

}  // namespace crag
