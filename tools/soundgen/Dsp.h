#pragma once
// Building blocks of the sound generator: a seeded random source, filters, envelopes and buffer helpers.
// Everything is deterministic: the same build writes the same bytes on every run.

#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 22050;  // Hz; the committed sounds are mono 16-bit at this rate
inline constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

// xorshift64*: small, fast and the same everywhere (std distributions are not specified bit for bit).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  [[nodiscard]] std::uint64_t Next();
  // Uniform in [-1, 1).
  [[nodiscard]] float Signed();
  // Uniform in [0, 1).
  [[nodiscard]] float Unit();

 private:
  std::uint64_t state_;
};

// RBJ biquad, direct form I.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q);
  static Biquad HighPass(double hz, double q);
  static Biquad BandPass(double hz, double q);  // 0 dB peak gain
  [[nodiscard]] float Process(float x);
  void Retune(const Biquad& other);  // new coefficients, same state (for sweeps)

 private:
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

[[nodiscard]] inline int Samples(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }
[[nodiscard]] double NoteHz(int midi);  // 69 = A4 = 440 Hz

// Adds `source` into `target` starting at sample `at` (clipped to the target's end).
void MixInto(Buffer& target, const Buffer& source, int at, float gain = 1.f);
// Scales so the largest magnitude is `peak`.
void Normalize(Buffer& buffer, float peak);
// Short linear fades at both ends, so a one-shot starts and ends at zero.
void FadeEnds(Buffer& buffer, double fadeInSeconds, double fadeOutSeconds);
// White noise filtered as if it had always been repeating: the filter runs over the loop twice and the second
// pass is kept, so the end flows into the start.
Buffer LoopedFilteredNoise(int samples, Biquad filter, std::uint64_t seed);

// Attack-decay envelope: linear rise over `attack`, then exponential fall with time constant `decay`.
[[nodiscard]] float AttackDecay(double t, double attack, double decay);
// Attack-sustain-release over a held note of `length`.
[[nodiscard]] float AttackRelease(double t, double length, double attack, double release);

}  // namespace soundgen
