// Music loops: four bars each, a chord progression with bass, plucked arpeggios, drums and a melody.

#include <cstdint>

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/LoopBuilder.h"
#include "tools/soundgen/SoundCatalog.h"

namespace soundgen {
namespace {

// All four values are MIDI note numbers for NoteHz. The arpeggio in MusicMenu raises notes[0] by
// an octave, so there the root has to come first.
struct Chord {
  int bass;
  int notes[3];
};

// `beat` counts from the start of the loop, not of the bar, so it runs from 0 to just under 16;
// `beats` is the length.
struct Note {
  double beat;
  int midi;
  double beats;
};

}  // namespace

Buffer MusicMenu() {
  constexpr double kBeat = 60.0 / 90.0;
  constexpr double kBar = 4 * kBeat;
  LoopBuilder loop(4 * kBar);
  // C, Am, F, G: calm and open.
  const Chord chords[] = {{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {53, 57, 60}}, {43, {55, 59, 62}}};
  const int arpeggio[] = {0, 1, 2, 3, 2, 1, 0, 1};  // chord tones, 3 = root an octave up
  std::uint64_t seed = 100;
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& chord = chords[bar];
    const double start = bar * kBar;
    for (int note : chord.notes) loop.Add(Pad(NoteHz(note), kBar * 0.9, 0.5, 0.6), start, 0.09f);
    loop.Add(Bass(NoteHz(chord.bass), kBeat * 1.9), start, 0.35f);
    loop.Add(Bass(NoteHz(chord.bass), kBeat * 1.9), start + 2 * kBeat, 0.28f);
    for (int step = 0; step < 8; ++step) {
      const int index = arpeggio[step];
      // Index 3 has no slot in `notes`, so it must be caught before the lookup. On the C chord it
      // gives 60 + 12 = 72, and the pluck below adds another octave: 84.
      const int midi = index == 3 ? chord.notes[0] + 12 : chord.notes[index];
      // The seed moves on with every pluck, 101 to 132 over the loop, so no two plucks share one.
      loop.Add(Pluck(NoteHz(midi + 12), kBeat * 1.5, ++seed, 0.5f), start + step * kBeat / 2, step % 2 ? 0.12f : 0.16f);
    }
    loop.Add(Kick(0.35, 0.4f), start, 0.35f);
    loop.Add(Kick(0.35, 0.4f), start + 2 * kBeat, 0.25f);
    for (int beat = 0; beat < 4; ++beat) {
      loop.Add(HiHat(500 + static_cast<std::uint64_t>(beat), 0.06), start + (beat + 0.5) * kBeat, 0.08f);
    }
  }
  const Note melody[] = {{0, 76, 1.5}, {2, 79, 2},   {4, 72, 1.5}, {6, 76, 1},  {7, 74, 1},
                         {8, 69, 1.5}, {10, 72, 2},  {12, 71, 1.5}, {14, 74, 1}, {15, 67, 1}};
  // The extra 0.8 s lets a bell ring past its beats. The last one starts at 10 s and lasts about
  // 1.47 s, so its tail crosses the loop's end at 10.67 s and is heard at the start.
  for (const Note& n : melody) loop.Add(Bell(NoteHz(n.midi), n.beats * kBeat + 0.8), n.beat * kBeat, 0.16f);
  Buffer out = loop.Take();
  Normalize(out, 0.7f);
  return out;
}

Buffer MusicRun() {
  constexpr double kBeat = 60.0 / 128.0;
  constexpr double kBar = 4 * kBeat;
  LoopBuilder loop(4 * kBar);
  // Am, F, C, G: driving.
  const Chord chords[] = {{45, {57, 60, 64}}, {41, {53, 57, 60}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& chord = chords[bar];
    const double start = bar * kBar;
    for (int note : chord.notes) loop.Add(Pad(NoteHz(note), kBar * 0.95, 0.05, 0.3), start, 0.05f);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const int midi = chord.bass + (eighth % 2 ? 12 : 0);
      loop.Add(Bass(NoteHz(midi), kBeat * 0.45), start + eighth * kBeat / 2, eighth % 2 ? 0.22f : 0.3f);
      // The seed depends on the eighth alone, so every bar repeats the same eight hits, the
      // off-beat ones longer and louder.
      loop.Add(HiHat(900 + static_cast<std::uint64_t>(eighth), eighth % 2 ? 0.05 : 0.03), start + eighth * kBeat / 2,
               eighth % 2 ? 0.1f : 0.06f);
    }
    for (int beat = 0; beat < 4; ++beat) loop.Add(Kick(0.3, 1.f), start + beat * kBeat, 0.45f);
    loop.Add(Snare(700), start + kBeat, 0.3f);
    loop.Add(Snare(701), start + 3 * kBeat, 0.3f);
  }
  const Note melody[] = {
      {0, 69, 0.5},  {0.5, 72, 0.5}, {1, 76, 1},   {2, 74, 0.5},  {2.5, 72, 1.5},
      {4, 69, 0.5},  {4.5, 72, 0.5}, {5, 77, 1},   {6, 76, 0.5},  {6.5, 72, 1.5},
      {8, 67, 0.5},  {8.5, 72, 0.5}, {9, 76, 1},   {10, 79, 0.5}, {10.5, 76, 1.5},
      {12, 74, 0.5}, {12.5, 71, 0.5}, {13, 74, 1}, {14, 79, 1},   {15, 78, 1},
  };
  // Using 95% of the written length leaves a small gap before the next note: one beat sounds for
  // about 0.445 s of its 0.469 s.
  for (const Note& n : melody) loop.Add(Lead(NoteHz(n.midi), n.beats * kBeat * 0.95), n.beat * kBeat, 0.12f);
  Buffer out = loop.Take();
  Normalize(out, 0.7f);
  return out;
}

}  // namespace soundgen
