// One-shot effects: pickups, vehicle events and the interface. Each starts and ends at silence.

#include <cmath>

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/SoundCatalog.h"

namespace soundgen {
namespace {

// Fades first and scales afterwards, so the peak is measured on the faded sound and comes out
// exact even if the loudest sample lay inside a fade. Because of this scaling, the gains in the
// effects below matter only relative to each other.
Buffer Finish(Buffer sound, float peak) {
  FadeEnds(sound, 0.002, 0.01);
  Normalize(sound, peak);
  return sound;
}

}  // namespace

Buffer Coin() {
  Buffer out(static_cast<std::size_t>(Samples(0.35)));
  MixInto(out, Tone(NoteHz(83), 0.07, {1.f, 0.f, 0.3f, 0.f, 0.12f}, 0.002, 0.05), 0);          // B5
  // Starts 5 ms before the first note ends, so there is no gap between them, and ends at 0.345 s,
  // inside the buffer.
  MixInto(out, Tone(NoteHz(88), 0.28, {1.f, 0.f, 0.3f, 0.f, 0.12f}, 0.002, 0.09), Samples(0.065));  // E6
  return Finish(out, 0.8f);
}

Buffer Diamond() {
  Buffer out(static_cast<std::size_t>(Samples(0.7)));
  const int notes[] = {88, 92, 95, 100};  // E6 G#6 B6 E7
  // The bells enter 50 ms apart. The last starts at 0.15 s and rings for 0.55 s, which fills the
  // 0.7 s buffer; longer bells would be cut off by MixInto.
  for (int i = 0; i < 4; ++i) MixInto(out, Bell(NoteHz(notes[i]), 0.55), Samples(0.05 * i), 0.6f);
  MixInto(out, NoiseSweep(6000.0, 9000.0, 4.0, 0.5, 21), 0, 0.05f);
  return Finish(out, 0.8f);
}

Buffer Fuel() {
  Buffer out(static_cast<std::size_t>(Samples(0.6)));
  Buffer rise = Sweep(260.0, 780.0, 0.4, {1.f, 0.4f, 0.2f}, 0.01, 0.3);
  for (std::size_t i = 0; i < rise.size(); ++i) {  // a gulping tremolo as the tank fills
    // The gain swings between 0.2 and 1.0 fourteen times a second, so the sweep pulses without
    // breaking up.
    rise[i] *= 0.6f + 0.4f * static_cast<float>(std::sin(2.0 * kPi * 14.0 * static_cast<double>(i) / kRate));
  }
  MixInto(out, rise, 0);
  MixInto(out, Bell(NoteHz(84), 0.25), Samples(0.33), 0.5f);  // C6
  return Finish(out, 0.8f);
}

Buffer Jump() {
  return Finish(Sweep(180.0, 620.0, 0.25, {1.f, 0.35f, 0.15f}, 0.004, 0.12), 0.75f);
}

Buffer Nitro() {
  Buffer out = NoiseSweep(350.0, 3200.0, 1.2, 1.0, 31);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Hold and release add up to the 1 s of noise, so the hiss reaches zero just as its buffer
    // ends.
    out[i] *= AttackRelease(t, 0.55, 0.08, 0.45);
  }
  MixInto(out, Sweep(110.0, 330.0, 0.9, {1.f, 0.6f, 0.4f, 0.3f, 0.2f}, 0.05, 0.5), 0, 0.25f);
  return Finish(out, 0.8f);
}

Buffer Impact() {
  Buffer out = Kick(0.3, 1.f);
  Buffer thud = NoiseSweep(400.0, 120.0, 0.7, 0.15, 41);
  // NoiseSweep has no envelope of its own; this one turns the steady noise into a short thud.
  for (std::size_t i = 0; i < thud.size(); ++i) thud[i] *= AttackDecay(static_cast<double>(i) / kRate, 0.001, 0.03);
  MixInto(out, thud, 0, 1.5f);
  return Finish(out, 0.85f);
}

Buffer Crash() {
  Buffer out(static_cast<std::size_t>(Samples(1.2)));
  // The layers share one start: a kick for weight, decaying noise for the crunch and, 10 ms later,
  // single sine tones for the metal.
  MixInto(out, Kick(0.5, 1.f), 0);
  Buffer crunch = NoiseSweep(3000.0, 500.0, 0.5, 1.0, 51);
  for (std::size_t i = 0; i < crunch.size(); ++i) crunch[i] *= AttackDecay(static_cast<double>(i) / kRate, 0.002, 0.22);
  MixInto(out, crunch, 0, 2.f);
  const double metal[] = {523.0, 1187.0, 1733.0, 2411.0};  // inharmonic, like a dented panel
  for (double hz : metal) MixInto(out, Tone(hz, 0.9, {1.f}, 0.001, 0.18), Samples(0.01), 0.12f);
  MixInto(out, Kick(0.3, 0.6f), Samples(0.18), 0.5f);  // something settling
  return Finish(out, 0.9f);
}

Buffer Braking() {
  Buffer out = NoiseSweep(2600.0, 2200.0, 6.0, 0.6, 61);
  Buffer squeal(out.size());
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    squeal[i] = static_cast<float>(std::sin(2.0 * kPi * phase));
    // The pitch wobbles between 1810 and 1890 Hz, seven times a second. Adding up the phase keeps
    // the wave continuous; a sine of frequency times time would swing wider and wider as t grows.
    phase += (1850.0 + 40.0 * std::sin(2.0 * kPi * 7.0 * t)) / kRate;
    // The envelope covers noise and squeal together and closes at 0.42 + 0.18 = 0.6 s, the length
    // of the noise.
    out[i] = (out[i] * 3.f + squeal[i] * 0.25f) * AttackRelease(t, 0.42, 0.04, 0.18);
  }
  return Finish(out, 0.7f);
}

Buffer ButtonClick() {
  // The 0.5 ms attack is shorter than the 2 ms fade-in of Finish, so that fade shapes the start of
  // the click.
  Buffer out = Tone(1800.0, 0.05, {1.f, 0.3f}, 0.0005, 0.008);
  MixInto(out, HiHat(71, 0.02), 0, 0.4f);
  return Finish(out, 0.7f);
}

Buffer Purchase() {
  Buffer out(static_cast<std::size_t>(Samples(0.8)));
  const int notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  // Each bell starts 0.06 s later but is 0.05 s shorter, so all four end close together, between
  // 0.6 and 0.63 s.
  for (int i = 0; i < 4; ++i) MixInto(out, Bell(NoteHz(notes[i]), 0.6 - 0.05 * i), Samples(0.06 * i), 0.55f);
  // Coin arrives already scaled to a peak of 0.8, so it adds at most 0.28 here.
  MixInto(out, Coin(), Samples(0.2), 0.35f);
  return Finish(out, 0.85f);
}

Buffer AirTime() {
  Buffer out(static_cast<std::size_t>(Samples(0.6)));
  const int notes[] = {79, 84, 88};  // G5 C6 E6
  for (int i = 0; i < 3; ++i) {
    // The first two notes last 0.12 s at 0.08 s spacing and so overlap; the last is held and ends
    // at 0.56 s, inside the buffer.
    MixInto(out, Tone(NoteHz(notes[i]), i == 2 ? 0.4 : 0.12, {1.f, 0.f, 0.35f, 0.f, 0.2f}, 0.003, i == 2 ? 0.15 : 0.06),
            Samples(0.08 * i), 0.5f);
  }
  return Finish(out, 0.8f);
}

Buffer Flip() {
  Buffer out(static_cast<std::size_t>(Samples(0.8)));
  MixInto(out, Sweep(300.0, 1200.0, 0.18, {1.f, 0.3f}, 0.005, 0.2), 0, 0.5f);
  MixInto(out, NoiseSweep(800.0, 4000.0, 1.5, 0.2, 81), 0, 0.15f);
  const int chord[] = {72, 76, 79, 84};  // C major, hit after the whoop
  for (int note : chord) {
    // The chord enters at 0.18 s, exactly when the sweep ends, and rings until 0.73 s.
    MixInto(out, Tone(NoteHz(note), 0.55, {1.f, 0.45f, 0.25f, 0.1f}, 0.004, 0.2), Samples(0.18), 0.3f);
  }
  return Finish(out, 0.85f);
}

}  // namespace soundgen
