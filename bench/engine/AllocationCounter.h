#pragma once
// Counts heap allocations made by this process (global operator new is replaced in AllocationCounter.cpp). Bench
// and test programs that check the no-allocation rule add that source to themselves.

#include <cstdint>

namespace crag::bench {

[[nodiscard]] std::uint64_t AllocationCount();

}  // namespace crag::bench
