/*
 * Holds the one table that ties a sound's file name to the function that renders it. The
 * generator's main walks the returned span to list, check or write sounds, so a maker without an
 * entry here gets no file. Asking for the catalog renders nothing: the entries carry function
 * pointers, called later one at a time.
 */
#include "tools/soundgen/SoundCatalog.h"

namespace soundgen {

std::span<const SoundEntry> Catalog() {
  // Static storage keeps the array alive after the return, which the span needs because it owns
  // nothing.
  static constexpr SoundEntry kSounds[] = {
      {"engine_idle", "engine at rest, 1 s loop", true, EngineIdle},
      {"engine_low", "engine under light load, 1 s loop", true, EngineLow},
      {"engine_mid", "engine under medium load, 1 s loop", true, EngineMid},
      {"engine_high", "engine at full load, 1 s loop", true, EngineHigh},
      {"coin", "coin pickup", false, Coin},
      {"diamond", "diamond pickup", false, Diamond},
      {"fuel", "fuel can pickup", false, Fuel},
      {"jump", "jump", false, Jump},
      {"nitro", "nitro boost whoosh", false, Nitro},
      {"impact", "hard landing", false, Impact},
      {"crash", "crash", false, Crash},
      {"braking", "tyre skid while braking", false, Braking},
      {"button_click", "UI button click", false, ButtonClick},
      {"purchase", "purchase chime", false, Purchase},
      {"airtime", "air-time sting", false, AirTime},
      {"flip", "flip sting", false, Flip},
      {"engine_start", "engine catching at a run's start", false, EngineStart},
      {"fuel_low", "low-fuel warning beeps", false, FuelLow},
      {"fuel_depleted", "engine dying on a dry tank", false, FuelDepleted},
      {"music_menu", "menu music, 90 bpm, 4 bars", true, MusicMenu},
      {"music_run", "run music, 128 bpm, 4 bars", true, MusicRun},
      {"ambience", "wind and distant birds, 6 s loop", true, Ambience},
  };
  return kSounds;
}

}  // namespace soundgen
