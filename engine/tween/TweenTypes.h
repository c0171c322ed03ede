#pragma once
#include <cstdint>

namespace engine {

// Restart: every cycle runs start -> end. Yoyo: odd cycles run back. Incremental: each cycle continues from
// where the previous ended (sequences treat it as Restart).
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// Scaled follows Time::deltaTime (stops at time scale 0); Unscaled follows Time::unscaledDeltaTime.
enum class UpdateType : std::uint8_t { Scaled, Unscaled };

// Fast: the shortest way to the end rotation. FastBeyond360: Euler angles interpolated as numbers, so full
// turns (0 -> 360) are kept. WorldAxisAdd / LocalAxisAdd: the angles are added about world or local axes.
enum class RotateMode : std::uint8_t { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// Full: every swing of a shake picks a fresh direction within the randomness cone. Harmonic: swings alternate
// sides with milder randomness, for a more regular wobble.
enum class ShakeRandomnessMode : std::uint8_t { Full, Harmonic };

}  // namespace engine
