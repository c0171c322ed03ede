#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// Index into the object slot table plus the slot's generation; a destroyed object's id never matches again.
struct ObjectId {
  std::uint32_t index = 0;       // 0 = null
  std::uint32_t generation = 0;

  [[nodiscard]] constexpr bool IsNull() const { return index == 0; }
  [[nodiscard]] constexpr std::uint64_t Key() const { return (std::uint64_t{generation} << 32) | index; }
  static constexpr ObjectId FromKey(std::uint64_t key) {
    return {static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32)};
  }
  friend constexpr bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  std::size_t operator()(engine::ObjectId id) const noexcept { return std::hash<std::uint64_t>{}(id.Key()); }
};
