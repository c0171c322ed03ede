// The vehicle's own alerts: the engine catching at a run's start, the low-fuel warning and the dry tank.

#include <cmath>

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/SoundCatalog.h"

namespace soundgen {

Buffer EngineStart() {
  Buffer out(static_cast<std::size_t>(Samples(0.9)));
  for (int i = 0; i < 3; ++i) {  // the starter cranks three times, then the engine catches and revs
    MixInto(out, Kick(0.09, 0.5f), Samples(0.1 * i), 0.5f);
    MixInto(out, NoiseSweep(900.0, 500.0, 1.2, 0.08, 91 + static_cast<std::uint64_t>(i)), Samples(0.1 * i), 0.3f);
  }
  MixInto(out, Sweep(70.0, 160.0, 0.55, {1.f, 0.7f, 0.5f, 0.35f, 0.2f}, 0.02, 0.3), Samples(0.3), 0.6f);
  FadeEnds(out, 0.002, 0.05);
  Normalize(out, 0.75f);
  return out;
}

Buffer FuelLow() {
  Buffer out(static_cast<std::size_t>(Samples(0.7)));
  for (int i = 0; i < 2; ++i) MixInto(out, Tone(NoteHz(81), 0.12, {1.f, 0.f, 0.25f}, 0.003, 0.04), Samples(0.18 * i));
  FadeEnds(out, 0.002, 0.01);
  Normalize(out, 0.6f);
  return out;
}

Buffer FuelDepleted() {
  Buffer out(static_cast<std::size_t>(Samples(1.1)));
  for (int i = 0; i < 4; ++i) {  // the engine coughs slower and slower, then dies
    MixInto(out, Kick(0.12, 0.4f), Samples(0.12 * i + 0.03 * i * i), 0.6f - 0.1f * static_cast<float>(i));
  }
  MixInto(out, Sweep(160.0, 50.0, 0.8, {1.f, 0.6f, 0.4f, 0.2f}, 0.01, 0.4), 0, 0.45f);
  FadeEnds(out, 0.002, 0.08);
  Normalize(out, 0.75f);
  return out;
}

}  // namespace soundgen
