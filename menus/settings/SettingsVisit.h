#pragma once
// One visit to the settings screen, for its "settings" report: the volumes and the time when it opened, then, when
// it closes, the volumes now, the quality level in use and the time spent (seconds, to two decimals, halves to
// even). Where the screen was opened from is said by the caller (the garage main menu or the pause menu), not
// guessed from the time scale, which reads 0 under the pause menu and depends on hide animations.

#include <string>

namespace crag {

enum class SettingsOpenedFrom : unsigned char { MainMenu, PauseMenu };

class SettingsVisit {
 public:
  void Open(SettingsOpenedFrom from, float soundVolume, float musicVolume, double unscaledTime);
  // Sends the report through the analytics logger (nothing when there is none) and ends the visit; a close
  // without an open visit sends nothing. True when a report was made.
  bool Close(float soundVolume, float musicVolume, const std::string& qualityLevelName, double unscaledTime);

  [[nodiscard]] bool IsOpen() const { return open; }
  [[nodiscard]] static float RoundToHundredths(double seconds);

 private:
  bool open = false;
  SettingsOpenedFrom openedFrom = SettingsOpenedFrom::MainMenu;
  float previousSoundVolume = 0.f;
  float previousMusicVolume = 0.f;
  double openTime = 0.0;
};

}  // namespace crag
