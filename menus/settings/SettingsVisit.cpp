/*
 * Keeps the values a settings visit started with and, at its close, hands them to the analytics
 * logger together with the final ones.
 */
#include "menus/settings/SettingsVisit.h"

#include <cmath>

#include "services/analytics/AnalyticsLogger.h"

namespace crag {

void SettingsVisit::Open(SettingsOpenedFrom from, float soundVolume, float musicVolume, double unscaledTime) {
  open = true;
  openedFrom = from;
  previousSoundVolume = soundVolume;
  previousMusicVolume = musicVolume;
  openTime = unscaledTime;
}

// 12.3456 becomes 1234.56, then 1235, then 12.35; the exact half 0.125 becomes 12.5, then 12, then
// 0.12.
float SettingsVisit::RoundToHundredths(double seconds) {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return static_cast<float>(std::nearbyint(seconds * 100.0) / 100.0);
}

bool SettingsVisit::Close(float soundVolume, float musicVolume, const std::string& qualityLevelName,
                          double unscaledTime) {
  if (!open) return false;
  // Cleared before the logger is looked up, so a visit closed without a logger is over too and
  // cannot be reported later.
  open = false;
  AnalyticsLogger* analytics = AnalyticsLogger::Instance();
  if (!analytics) return false;
  analytics->Settings(openedFrom == SettingsOpenedFrom::MainMenu ? 1 : 0, previousSoundVolume, soundVolume,
                      previousMusicVolume, musicVolume, qualityLevelName, RoundToHundredths(unscaledTime - openTime));
  return true;
}

}  // namespace crag
