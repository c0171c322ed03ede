#pragma once
// Conversions between mixer levels in decibels and linear gains. At or below -80 dB a group is silent (exactly 0),
// the level the volume sliders use for "off".

#include <cmath>

#include "engine/audio/AudioSettings.h"

namespace engine {

[[nodiscard]] inline float DecibelsToGain(float decibels) {
  if (!(decibels > AudioSettings::kMinDecibels)) return 0.f;  // also NaN
  return std::pow(10.f, decibels / 20.f);
}

[[nodiscard]] inline float GainToDecibels(float gain) {
  if (!(gain > 0.f)) return AudioSettings::kMinDecibels;
  const float db = 20.f * std::log10(gain);
  return db < AudioSettings::kMinDecibels ? AudioSettings::kMinDecibels : db;
}

}  // namespace engine
