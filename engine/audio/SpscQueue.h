#pragma once
// A bounded single-producer single-consumer ring of trivially copyable items. Neither side allocates, locks or
// waits: a full ring refuses the push and an empty one the pop, so the audio thread can drain it safely.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

template <class T, std::size_t Capacity>
class SpscQueue {
  static_assert(Capacity > 0 && (Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  // Producer thread only.
  [[nodiscard]] bool TryPush(const T& item) {
    const std::uint64_t head = head_.load(std::memory_order_relaxed);
    if (head - tail_.load(std::memory_order_acquire) == Capacity) return false;
    items_[head & kMask] = item;
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

  // Consumer thread only.
  [[nodiscard]] bool TryPop(T& out) {
    const std::uint64_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire)) return false;
    out = items_[tail & kMask];
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

  // Either thread; exact only when the other side is idle.
  [[nodiscard]] std::size_t SizeApprox() const {
    return static_cast<std::size_t>(head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_acquire));
  }
  [[nodiscard]] static constexpr std::size_t capacity() { return Capacity; }

 private:
  static constexpr std::uint64_t kMask = Capacity - 1;
  alignas(64) std::atomic<std::uint64_t> head_{0};
  alignas(64) std::atomic<std::uint64_t> tail_{0};
  alignas(64) std::array<T, Capacity> items_{};
};

}  // namespace engine
