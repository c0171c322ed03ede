#pragma once
// Debug options of the quality overlays: a quality-preset override (applied by the settings manager on its next
// frame) and three overlay toggles.

#include "framework/debugpanel/SROptionsBase.h"
#include "services/quality/QualityPreset.h"

namespace crag {

class NorvaneQualityDebugOptions : public SROptionsBase {
 public:
  [[nodiscard]] QualityPreset QualitySettings() const { return qualitySettings; }
  void SetQualitySettings(QualityPreset preset);

  void FPS();
  void MemoryUsage();
  void DeviceInfo();

  [[nodiscard]] std::string DisplayName() const override { return "Quality overlays"; }

 protected:
  void DescribeOptions(Description& description) const override;

 private:
  // The panel edits numbers; the preset goes through as its level number.
  [[nodiscard]] int PresetNumber() const { return static_cast<int>(qualitySettings); }
  void SetPresetNumber(int preset);

  QualityPreset qualitySettings = QualityPreset::VeryLow;
};

}  // namespace crag
