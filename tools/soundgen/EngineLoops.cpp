// Engine loops: a train of firing pulses, each a short ring of the exhaust's two resonances, with the uneven
// strength of four cylinders and hiss that swells with every stroke. The firing rate is a whole number of Hz
// and every ring that runs past the end wraps to the start, so each 1 s file repeats without a seam at any
// playback pitch.

#include <cmath>

#include "tools/soundgen/SoundCatalog.h"

namespace soundgen {
namespace {

struct EngineSpec {
  int firingHz;
  double formantHz, formant2Hz;  // exhaust resonances
  double ring;                   // seconds a firing rings for (time constant)
  float hiss;                    // share of intake and exhaust noise
  double hissHz;
  float drive;                   // soft clipping: harder under load
  std::uint64_t seed;
};

Buffer Engine(const EngineSpec& spec) {
  const int n = kRate;  // one second
  Buffer out(static_cast<std::size_t>(n), 0.f);
  constexpr float kCylinders[] = {1.f, 0.82f, 0.93f, 0.76f};
  const int ringSamples = Samples(spec.ring * 7.0);
  for (int k = 0; k < spec.firingHz; ++k) {
    const double at = static_cast<double>(k) / spec.firingHz;
    const float strength = kCylinders[k % 4];
    const auto first = static_cast<int>(std::ceil(at * kRate));
    for (int j = 0; j < ringSamples; ++j) {
      const double t = static_cast<double>(first + j) / kRate - at;  // exact time since the firing
      const double decay = std::exp(-t / spec.ring);
      const double s = std::sin(2.0 * kPi * spec.formantHz * t) + 0.45 * std::sin(2.0 * kPi * spec.formant2Hz * t);
      out[static_cast<std::size_t>((first + j) % n)] += static_cast<float>(strength * decay * s);
    }
  }
  Buffer hiss = LoopedFilteredNoise(n, Biquad::BandPass(spec.hissHz, 0.9), spec.seed);
  Normalize(hiss, 1.f);
  Normalize(out, 1.f);
  double mean = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double stroke = 0.55 + 0.45 * std::cos(2.0 * kPi * spec.firingHz * t);  // hiss pulses with the firing
    const double raw = out[static_cast<std::size_t>(i)] + spec.hiss * stroke * hiss[static_cast<std::size_t>(i)];
    out[static_cast<std::size_t>(i)] = static_cast<float>(std::tanh(spec.drive * raw));
    mean += out[static_cast<std::size_t>(i)];
  }
  mean /= n;
  for (float& s : out) s -= static_cast<float>(mean);
  Normalize(out, 0.6f);
  return out;
}

}  // namespace

Buffer EngineIdle() { return Engine({30, 110.0, 330.0, 0.012, 0.12f, 600.0, 1.3f, 11}); }
Buffer EngineLow() { return Engine({40, 140.0, 430.0, 0.010, 0.16f, 800.0, 1.6f, 12}); }
Buffer EngineMid() { return Engine({55, 170.0, 560.0, 0.008, 0.22f, 1100.0, 2.0f, 13}); }
Buffer EngineHigh() { return Engine({72, 210.0, 720.0, 0.0065, 0.3f, 1500.0, 2.5f, 14}); }

}  // namespace soundgen
