#pragma once
// The generator's instruments: each renders one note or hit into a fresh buffer at kRate. Noise-based ones
// take a seed, so a loop can play the very same hit on every pass.

#include <cstdint>
#include <initializer_list>

#include "tools/soundgen/Dsp.h"

namespace soundgen {

// Additive tone with the given harmonic amplitudes (1st, 2nd, ...); partials above Nyquist are left out.
Buffer Tone(double hz, double seconds, std::initializer_list<float> harmonics, double attack, double decay);
// A tone whose frequency glides exponentially from `fromHz` to `toHz`.
Buffer Sweep(double fromHz, double toHz, double seconds, std::initializer_list<float> harmonics, double attack,
             double decay);
// Plucked string (Karplus-Strong), `brightness` 0..1.
Buffer Pluck(double hz, double seconds, std::uint64_t seed, float brightness);
// Soft, slowly swelling chord tone: two slightly detuned voices.
Buffer Pad(double hz, double hold, double attack, double release);
Buffer Bass(double hz, double seconds);
// Square-like lead with a gentle vibrato.
Buffer Lead(double hz, double seconds);
// Bell: inharmonic partials, each fading at its own rate.
Buffer Bell(double hz, double seconds);
Buffer Kick(double seconds, float punch);
Buffer Snare(std::uint64_t seed);
Buffer HiHat(std::uint64_t seed, double seconds);
// Noise through a band-pass whose centre glides from `fromHz` to `toHz`.
Buffer NoiseSweep(double fromHz, double toHz, double q, double seconds, std::uint64_t seed);

}  // namespace soundgen
