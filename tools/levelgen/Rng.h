#pragma once
// A small seeded generator with its own arithmetic, so the same seed gives the same levels with any standard
// library (std distributions are not specified bit for bit).

#include <cstdint>
#include <string_view>

namespace levelgen {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

  // FNV-1a of a name: each segment draws from its own stream.
  [[nodiscard]] static std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : name) {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ull;
    }
    return h;
  }

  std::uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  // [0, 1)
  double Unit() { return static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53); }
  double Range(double min, double max) { return min + (max - min) * Unit(); }
  // [min, max] inclusive.
  int Int(int min, int max) { return min + static_cast<int>(Next() % static_cast<std::uint64_t>(max - min + 1)); }
  bool Chance(double p) { return Unit() < p; }

 private:
  std::uint64_t state_;
};

}  // namespace levelgen
