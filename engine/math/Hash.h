#pragma once
// Order-sensitive FNV-1a hashing over the raw bits of values, for determinism checks ("same seed and input give
// the same state hash"). Floats hash by bit pattern, so -0 and +0 differ and so do NaN payloads: any bit
// difference in simulation state shows. Bytes are taken little-end first whatever the host order.

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

inline constexpr std::uint64_t HashSeed = 14695981039346656037ull;

namespace detail {
inline constexpr std::uint64_t HashPrime = 1099511628211ull;

template <class T>
[[nodiscard]] constexpr auto HashBits(T value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return static_cast<std::uint8_t>(value ? 1 : 0);
  } else if constexpr (std::is_same_v<T, float>) {
    return std::bit_cast<std::uint32_t>(value);
  } else if constexpr (std::is_same_v<T, double>) {
    return std::bit_cast<std::uint64_t>(value);
  } else {
    return static_cast<std::make_unsigned_t<T>>(value);
  }
}
}  // namespace detail

template <class T>
  requires(std::is_integral_v<T> || std::is_enum_v<T> || std::is_same_v<T, float> || std::is_same_v<T, double>)
[[nodiscard]] constexpr std::uint64_t HashCombine(std::uint64_t seed, T value) {
  auto bits = detail::HashBits(value);
  for (unsigned i = 0; i < sizeof(bits); ++i) {
    seed ^= static_cast<std::uint64_t>(bits & 0xFFu);
    seed *= detail::HashPrime;
    if constexpr (sizeof(bits) > 1) bits >>= 8;
  }
  return seed;
}

[[nodiscard]] constexpr std::uint64_t HashCombine(std::uint64_t seed, Vector2 v) {
  return HashCombine(HashCombine(seed, v.x), v.y);
}
[[nodiscard]] constexpr std::uint64_t HashCombine(std::uint64_t seed, Vector3 v) {
  return HashCombine(HashCombine(HashCombine(seed, v.x), v.y), v.z);
}
[[nodiscard]] constexpr std::uint64_t HashCombine(std::uint64_t seed, Vector4 v) {
  return HashCombine(HashCombine(HashCombine(HashCombine(seed, v.x), v.y), v.z), v.w);
}
[[nodiscard]] constexpr std::uint64_t HashCombine(std::uint64_t seed, Quaternion q) {
  return HashCombine(HashCombine(HashCombine(HashCombine(seed, q.x), q.y), q.z), q.w);
}

}  // namespace engine
