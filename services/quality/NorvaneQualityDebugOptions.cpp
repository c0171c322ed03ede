/*
 * Holds the quality level a developer picks in the debug panel and turns the overlay buttons into
 * calls on the settings manager. Setting a preset only stores and announces it; the manager
 * compares it with the level it last applied during its own Update and makes the switch there. The
 * overlay actions look the manager up on each press and do nothing while there is none.
 */
#include "services/quality/NorvaneQualityDebugOptions.h"

#include <algorithm>

#include "services/quality/NorvaneQualitySettingsManager.h"

namespace crag {

void NorvaneQualityDebugOptions::SetQualitySettings(QualityPreset preset) {
  qualitySettings = preset;
  OnPropertyChanged("QualitySettings");
}

// Clamps before the cast, so the stored value is a named level: 9 becomes 5 (Ultra) and -1 becomes
// 0 (VeryLow).
void NorvaneQualityDebugOptions::SetPresetNumber(int preset) {
  SetQualitySettings(static_cast<QualityPreset>(
      std::clamp(preset, static_cast<int>(QualityPreset::VeryLow), static_cast<int>(QualityPreset::Ultra))));
}

void NorvaneQualityDebugOptions::FPS() {
  if (NorvaneQualitySettingsManager* manager = NorvaneQualitySettingsManager::Instance()) manager->ToggleFPSCounter();
}

void NorvaneQualityDebugOptions::MemoryUsage() {
  if (NorvaneQualitySettingsManager* manager = NorvaneQualitySettingsManager::Instance()) manager->ToggleMemoryUsage();
}

void NorvaneQualityDebugOptions::DeviceInfo() {
  if (NorvaneQualitySettingsManager* manager = NorvaneQualitySettingsManager::Instance()) manager->ToggleDeviceInfo();
}

void NorvaneQualityDebugOptions::DescribeOptions(Description& description) const {
  SROptionsBase::Property& preset = description.AddProperty("QualitySettings", &NorvaneQualityDebugOptions::PresetNumber,
                                                            &NorvaneQualityDebugOptions::SetPresetNumber, "Quality");
  // The same bounds as the clamp in SetPresetNumber; a new lowest or highest level has to change
  // both.
  preset.min = static_cast<float>(QualityPreset::VeryLow);
  preset.max = static_cast<float>(QualityPreset::Ultra);
  description.AddAction("FPS", &NorvaneQualityDebugOptions::FPS, "Overlays");
  description.AddAction("MemoryUsage", &NorvaneQualityDebugOptions::MemoryUsage, "Overlays");
  description.AddAction("DeviceInfo", &NorvaneQualityDebugOptions::DeviceInfo, "Overlays");
}

}  // namespace crag
