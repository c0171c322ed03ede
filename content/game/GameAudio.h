#pragma once
// The game scene's audio controller: one music source, pooled effect sources made from a template, the music and
// effect mixers (their levels follow the volume sliders) and the audio debug options. The screens switch the
// music through it; every effect of the run plays through it.

namespace crag {

class AudioController;

// Call from the game scene's recipe, before anything that plays a sound wakes.
AudioController* BuildGameAudio();

}  // namespace crag
