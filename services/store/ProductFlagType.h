#pragma once
// The badge of a store card, stored as an integer.

#include <cstdint>

namespace crag {

enum class ProductFlagType : std::int32_t { None = 0, MostPopular = 1, BestPrice = 2 };

}  // namespace crag
