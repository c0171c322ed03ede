/*
 * The replaced forms of new go through Acquire, which bumps one process-wide counter, and the
 * deletes through Release. The counter never goes down, so a caller subtracts two readings to get
 * the count for a span. Direct malloc calls are not counted.
 */
#include "bench/engine/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> allocations{0};

// Out of line, so the compiler does not pair the inlined new with free() and warn about a mismatch.
[[gnu::noinline]] void* Acquire(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like running out of memory, so an empty request
  // asks for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

}  // namespace

std::uint64_t crag::bench::AllocationCount() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return Acquire(size); }
void* operator new[](std::size_t size) { return Acquire(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
// The function is noexcept, so Acquire's bad_alloc has to be caught here or the program would
// terminate.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Acquire(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
