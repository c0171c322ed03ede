// Outdoor ambience: wind whose gusts repeat a whole number of times per loop, and a few distant birds.

#include <cmath>

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/LoopBuilder.h"
#include "tools/soundgen/SoundCatalog.h"

namespace soundgen {

// Builds a 6 s loop from two noise layers, a low rumble and a thin whistle, with chirps on top.
// The modulating sines complete 1, 3 and 2 cycles per loop, so their levels match where the end
// meets the start.
Buffer Ambience() {
  constexpr double kLength = 6.0;
  const int n = Samples(kLength);
  Buffer low = LoopedFilteredNoise(n, Biquad::LowPass(380.0, 0.7), 91);
  Buffer whistle = LoopedFilteredNoise(n, Biquad::BandPass(1100.0, 3.0), 92);
  Normalize(low, 1.f);
  Normalize(whistle, 1.f);
  LoopBuilder loop(kLength);
  Buffer wind(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double phase = static_cast<double>(i) / n;  // one cycle per loop
    // Stays between 0.2 and 1.0, so the wind never drops out or changes sign.
    const double gust = 0.6 + 0.25 * std::sin(2.0 * kPi * phase) + 0.15 * std::sin(2.0 * kPi * 3.0 * phase + 1.0);
    const double whistleLevel = 0.12 * (0.5 + 0.5 * std::sin(2.0 * kPi * 2.0 * phase + 2.0));
    wind[static_cast<std::size_t>(i)] = static_cast<float>(gust * low[static_cast<std::size_t>(i)] +
                                                           whistleLevel * whistle[static_cast<std::size_t>(i)]);
  }
  loop.Add(wind, 0.0);
  const double chirps[] = {0.7, 0.82, 0.94, 2.9, 3.06, 4.75, 4.86, 4.97, 5.08};
  double pitch = 1.0;
  for (double at : chirps) {
    loop.Add(Sweep(2600.0 * pitch, 3600.0 * pitch, 0.07, {1.f, 0.08f}, 0.004, 0.03), at, 0.05f);
    // Varies the chirps: the factor climbs by 0.05 and falls back to 0.95 once it has passed 1.05.
    pitch = pitch > 1.05 ? 0.95 : pitch + 0.05;
  }
  Buffer out = loop.Take();
  Normalize(out, 0.5f);
  return out;
}

}  // namespace soundgen
