#pragma once
// Counts heap allocations made by this process (global operator new is replaced in AllocationCounter.cpp).

#include <cstdint>

namespace crag::bench {

[[nodiscard]] std::uint64_t AllocationCount();

}  // namespace crag::bench
