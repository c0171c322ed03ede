/*
 * Implements the sample-level arithmetic that the instruments and effects are built from: random
 * numbers, second-order filters, mixing, scaling and envelopes. A filter is designed by one of the
 * factory functions and then fed one sample at a time, in order, because each output depends on
 * the two before it. The buffer helpers change their argument in place, while the envelopes are
 * pure functions of time in seconds.
 */
#include "tools/soundgen/Dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// The multiplication scrambles only the returned value, not the stored state. A state of zero
// would stay zero for good; the constant added in the constructor keeps seed 0 away from it.
std::uint64_t Rng::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545F4914F6CDD1Dull;
}

// Keeps the top 24 bits, which a float holds exactly. The largest result is 16777215 / 16777216,
// so rounding can't reach 1.
float Rng::Unit() { return static_cast<float>(static_cast<double>(Next() >> 40) / static_cast<double>(1ull << 24)); }
float Rng::Signed() { return Unit() * 2.f - 1.f; }

namespace {

struct Rbj {
  double cosw, alpha;
};
Rbj Prepare(double hz, double q) {
  // Limits the frequency to 10 to 10804.5 Hz, just under half the sample rate. At half the rate
  // the sine, and with it alpha, would vanish. `q` must be above zero because it divides.
  const double w = 2.0 * kPi * std::clamp(hz, 10.0, kRate * 0.49) / kRate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Biquad Biquad::LowPass(double hz, double q) {
  const Rbj r = Prepare(hz, q);
  const double a0 = 1 + r.alpha;
  Biquad f;
  // All coefficients are divided by a0 here, so Process needs no division per sample.
  f.b0 = (1 - r.cosw) / 2 / a0;
  f.b1 = (1 - r.cosw) / a0;
  f.b2 = f.b0;
  f.a1 = -2 * r.cosw / a0;
  f.a2 = (1 - r.alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(double hz, double q) {
  const Rbj r = Prepare(hz, q);
  const double a0 = 1 + r.alpha;
  Biquad f;
  f.b0 = (1 + r.cosw) / 2 / a0;
  // The three b terms sum to zero, which removes any constant offset from the input.
  f.b1 = -(1 + r.cosw) / a0;
  f.b2 = f.b0;
  f.a1 = -2 * r.cosw / a0;
  f.a2 = (1 - r.alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double hz, double q) {
  const Rbj r = Prepare(hz, q);
  const double a0 = 1 + r.alpha;
  Biquad f;
  f.b0 = r.alpha / a0;
  f.b1 = 0;
  f.b2 = -r.alpha / a0;
  f.a1 = -2 * r.cosw / a0;
  f.a2 = (1 - r.alpha) / a0;
  return f;
}

float Biquad::Process(float x) {
  const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
  // The older value has to move first, or x1 would be lost before x2 received it; the same holds
  // for y below.
  x2 = x1;
  x1 = x;
  y2 = y1;
  y1 = y;
  return static_cast<float>(y);
}

void Biquad::Retune(const Biquad& other) {
  // The history stays untouched because clearing it in mid-sound would make the output jump.
  b0 = other.b0;
  b1 = other.b1;
  b2 = other.b2;
  a1 = other.a1;
  a2 = other.a2;
}

// Twelve steps double the frequency: 81 gives 880 Hz, 57 gives 220 Hz.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The target never grows. With 100 samples in it, a 20-sample source at 90 contributes its first
// ten.
void MixInto(Buffer& target, const Buffer& source, int at, float gain) {
  for (std::size_t i = 0; i < source.size(); ++i) {
    const std::size_t to = static_cast<std::size_t>(at) + i;
    if (to >= target.size()) break;
    target[to] += source[i] * gain;
  }
}

void Normalize(Buffer& buffer, float peak) {
  float most = 0.f;
  for (float s : buffer) most = std::max(most, std::abs(s));
  // Silent and empty buffers are left as they are, which also avoids dividing by zero.
  if (most <= 0.f) return;
  const float scale = peak / most;
  for (float& s : buffer) s *= scale;
}

void FadeEnds(Buffer& buffer, double fadeInSeconds, double fadeOutSeconds) {
  // Capped at the buffer size so that a fade longer than the sound stays in range. A fade of 0 s
  // gives no samples, and its loop, with the division, is skipped.
  const int in = std::min<int>(Samples(fadeInSeconds), static_cast<int>(buffer.size()));
  const int out = std::min<int>(Samples(fadeOutSeconds), static_cast<int>(buffer.size()));
  for (int i = 0; i < in; ++i) buffer[static_cast<std::size_t>(i)] *= static_cast<float>(i) / static_cast<float>(in);
  for (int i = 0; i < out; ++i) {
    buffer[buffer.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<float>(i) / static_cast<float>(out);
  }
}

Buffer LoopedFilteredNoise(int samples, Biquad filter, std::uint64_t seed) {
  Rng rng(seed);
  Buffer white(static_cast<std::size_t>(samples));
  for (float& s : white) s = rng.Signed();
  Buffer out(white.size());
  // Both passes must read the same noise, with the filter's history carried across; `filter` is a
  // copy, so the caller's one keeps its state.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < white.size(); ++i) out[i] = filter.Process(white[i]);
  }
  return out;
}

float AttackDecay(double t, double attack, double decay) {
  if (t < 0) return 0.f;
  // With an attack of 0 this branch is never taken, so the envelope starts at 1 without a division
  // by zero.
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / decay));
}

float AttackRelease(double t, double length, double attack, double release) {
  if (t < 0) return 0.f;
  double level = t < attack ? t / attack : 1.0;
  // Reaches zero at length + release and is held there. For a length of 0.55 and a release of
  // 0.45, t = 0.775 gives one half.
  if (t > length) level *= std::max(0.0, 1.0 - (t - length) / release);
  return static_cast<float>(level);
}

}  // namespace soundgen
