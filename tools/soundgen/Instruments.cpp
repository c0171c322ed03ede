/*
 * Synthesises single notes, drum hits and noise sweeps, each returned as a new buffer for the
 * caller to mix. The pitched voices add up sine partials and multiply them by an envelope from
 * Dsp, the plucked string recirculates a short burst of noise, and the remaining noise sounds
 * filter a seeded random source. Where the pitch moves, the phase is accumulated sample by sample
 * instead of being computed from the time. Partials too high for the sample rate are left out.
 * Levels are not normalised here, so a sum of partials can exceed 1.
 */
#include "tools/soundgen/Instruments.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// Sum of harmonics of a phase in cycles.
float Harmonics(double phase, std::initializer_list<float> harmonics, double hz) {
  float s = 0.f;
  int k = 1;
  for (float a : harmonics) {
    // Stops at 9922.5 Hz, because partials above half the sample rate would fold back as false
    // lower tones. For 3000 Hz the third harmonic at 9000 Hz still sounds and the fourth is
    // dropped. `hz` serves only this test; the pitch comes from `phase`.
    if (hz * k >= kRate * 0.45) break;
    s += a * static_cast<float>(std::sin(2.0 * kPi * phase * k));
    ++k;
  }
  return s;
}

}  // namespace

Buffer Tone(double hz, double seconds, std::initializer_list<float> harmonics, double attack, double decay) {
  Buffer out(static_cast<std::size_t>(Samples(seconds)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The frequency is constant, so hz * t is the exact phase in cycles and no running sum is
    // needed.
    out[i] = Harmonics(hz * t, harmonics, hz) * AttackDecay(t, attack, decay);
  }
  return out;
}

Buffer Sweep(double fromHz, double toHz, double seconds, std::initializer_list<float> harmonics, double attack,
             double decay) {
  Buffer out(static_cast<std::size_t>(Samples(seconds)));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Moves by equal ratios in equal times, which the ear hears as an even glide: 260 to 780 Hz
    // passes about 450 Hz halfway. Both frequencies must be above zero.
    const double hz = fromHz * std::pow(toHz / fromHz, t / seconds);
    out[i] = Harmonics(phase, harmonics, hz) * AttackDecay(t, attack, decay);
    phase += hz / kRate;
  }
  return out;
}

// A Karplus-Strong string: one period of noise circulates in `line` and is averaged with its
// neighbour on each round, so high partials die first. The period is a whole number of samples,
// which rounds the pitch: 440 Hz becomes 50 samples, or 441 Hz.
Buffer Pluck(double hz, double seconds, std::uint64_t seed, float brightness) {
  const int period = std::max(2, static_cast<int>(std::lround(kRate / hz)));
  Rng rng(seed);
  Buffer line(static_cast<std::size_t>(period));
  // Pre-filtered excitation: darker strings start from smoother noise.
  float last = 0.f;
  for (float& s : line) {
    // A brightness of 1 lets the noise through unchanged; at 0 each sample moves only a fifth of
    // the way to the new value.
    last = last + (rng.Signed() - last) * (0.2f + 0.8f * brightness);
    s = last;
  }
  Buffer out(static_cast<std::size_t>(Samples(seconds)));
  std::size_t at = 0;
  // Twice this value is the gain per round: 0.997 at brightness 0 and 0.9994 at 1. It has to stay
  // below 0.5, or the string would not die away.
  const float damping = 0.4985f + 0.0012f * brightness;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t next = (at + 1) % line.size();
    const float s = line[at];
    line[at] = (s + line[next]) * damping;
    out[i] = s;
    at = next;
  }
  // Only the end is faded; a fade-in would soften the pluck.
  FadeEnds(out, 0.0, 0.02);
  return out;
}

// Two voices, 0.3% below and above the pitch, beat slowly against each other, about 2.6 times a
// second at 440 Hz. The attack lies within `hold`, while the release is added to the length.
Buffer Pad(double hz, double hold, double attack, double release) {
  Buffer out(static_cast<std::size_t>(Samples(hold + release)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float voices = Harmonics(hz * 0.997 * t, {1.f, 0.35f, 0.15f, 0.06f}, hz) +
                         Harmonics(hz * 1.003 * t + 0.25, {1.f, 0.3f, 0.12f, 0.05f}, hz);
    out[i] = 0.5f * voices * AttackRelease(t, hold, attack, release);
  }
  return out;
}

Buffer Bass(double hz, double seconds) {
  Buffer out(static_cast<std::size_t>(Samples(seconds)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float body = Harmonics(hz * t, {1.f, 0.5f, 0.25f, 0.12f}, hz);
    // The first envelope shapes the note; the second, with no attack, only closes the last 30 ms
    // to zero.
    out[i] = body * AttackDecay(t, 0.005, 0.35) * AttackRelease(t, seconds - 0.03, 0.0, 0.03);
  }
  return out;
}

Buffer Lead(double hz, double seconds) {
  Buffer out(static_cast<std::size_t>(Samples(seconds)));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The vibrato reaches its full depth of 0.6% after 0.15 s, so the note starts on pitch.
    const double vibrato = 1.0 + 0.006 * std::sin(2.0 * kPi * 5.5 * t) * std::min(1.0, t / 0.15);
    // The unbent `hz` decides which harmonics sound, so vibrato can't switch one on and off. The
    // last factor falls from 1 towards 0.85, a light accent at the start.
    out[i] = Harmonics(phase, {1.f, 0.f, 0.33f, 0.f, 0.2f, 0.f, 0.14f}, hz) *
             AttackRelease(t, seconds - 0.04, 0.01, 0.04) * (0.85f + 0.15f * AttackDecay(t, 0.0, 0.1));
    phase += hz * vibrato / kRate;
  }
  return out;
}

Buffer Bell(double hz, double seconds) {
  static constexpr double kRatios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
  static constexpr float kAmps[] = {1.f, 0.5f, 0.35f, 0.2f, 0.12f};
  Buffer out(static_cast<std::size_t>(Samples(seconds)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    float s = 0.f;
    for (int p = 0; p < 5; ++p) {
      const double f = hz * kRatios[p];
      // The ratios rise, so no later partial could fit either. At 2637 Hz the first three sound
      // and the fourth, about 10730 Hz, ends the loop.
      if (f >= kRate * 0.45) break;
      // Higher partials fade sooner: in a 0.55 s bell the time constant is 0.37 s for the first
      // and 0.1 s for the fifth.
      s += kAmps[p] * static_cast<float>(std::sin(2.0 * kPi * f * t)) * AttackDecay(t, 0.002, seconds / (1.5 + p));
    }
    out[i] = s;
  }
  FadeEnds(out, 0.0, 0.01);
  return out;
}

Buffer Kick(double seconds, float punch) {
  Buffer out(static_cast<std::size_t>(Samples(seconds)));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Drops from 155 Hz towards 45 Hz with a time constant of 30 ms, which makes the thump.
    const double hz = 45.0 + 110.0 * std::exp(-t / 0.03);
    out[i] = static_cast<float>(std::sin(2.0 * kPi * phase)) * AttackDecay(t, 0.001, seconds * 0.4) +
             punch * static_cast<float>(std::exp(-t / 0.004)) * 0.3f;
    phase += hz / kRate;
  }
  FadeEnds(out, 0.0, 0.01);
  return out;
}

Buffer Snare(std::uint64_t seed) {
  Rng rng(seed);
  Biquad band = Biquad::BandPass(2500.0, 0.7);
  Buffer out(static_cast<std::size_t>(Samples(0.2)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // One filter runs through the whole sound, so its history links the samples; the noise
    // outlasts the tone, 50 ms against 30 ms.
    const float noise = band.Process(rng.Signed()) * AttackDecay(t, 0.001, 0.05);
    const float tone = static_cast<float>(std::sin(2.0 * kPi * 190.0 * t)) * AttackDecay(t, 0.001, 0.03);
    out[i] = noise * 1.6f + tone * 0.5f;
  }
  FadeEnds(out, 0.0, 0.01);
  return out;
}

Buffer HiHat(std::uint64_t seed, double seconds) {
  Rng rng(seed);
  Biquad high = Biquad::HighPass(7000.0, 0.7);
  Buffer out(static_cast<std::size_t>(Samples(seconds)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The decay scales with the length, so short and long hats keep the same shape.
    out[i] = high.Process(rng.Signed()) * AttackDecay(t, 0.0005, seconds * 0.3);
  }
  FadeEnds(out, 0.0, 0.005);
  return out;
}

Buffer NoiseSweep(double fromHz, double toHz, double q, double seconds, std::uint64_t seed) {
  Rng rng(seed);
  Biquad band = Biquad::BandPass(fromHz, q);
  Buffer out(static_cast<std::size_t>(Samples(seconds)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Recomputing the filter costs a power and trigonometry, so it happens once per 32 samples,
    // about every 1.5 ms. Retune keeps the filter's history across each step.
    if (i % 32 == 0) band.Retune(Biquad::BandPass(fromHz * std::pow(toHz / fromHz, t / seconds), q));
    out[i] = band.Process(rng.Signed());
  }
  return out;
}

}  // namespace soundgen
