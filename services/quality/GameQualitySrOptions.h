#pragma once
// Debug options built at every device scoring: a read-out of the device values it used and a quality-level
// override. Setting QualityLevel applies the level (clamped to the level list) and tells the quality listeners.

#include <string>

#include "framework/debugpanel/SROptionsBase.h"

namespace crag {

class GameQualitySrOptions : public SROptionsBase {
 public:
  GameQualitySrOptions(float processorFrequency, int processorCount, int systemMemorySize, int graphicsMemorySize);

  [[nodiscard]] int QualityLevel() const { return qualityLevel; }
  void SetQualityLevel(int level);
  [[nodiscard]] std::string QualityName() const { return qualityName; }
  [[nodiscard]] float ProcessorFrequency() const { return processorFrequency; }
  [[nodiscard]] int ProcessorCount() const { return processorCount; }
  [[nodiscard]] float SystemMemorySize() const { return systemMemorySize; }
  [[nodiscard]] int GraphicsMemorySize() const { return graphicsMemorySize; }

  [[nodiscard]] std::string DisplayName() const override { return "Quality"; }

 protected:
  void DescribeOptions(Description& description) const override;

 private:
  int qualityLevel = 0;  // as requested; the applied level is clamped
  std::string qualityName;
  float processorFrequency = 0.f;
  int processorCount = 0;
  float systemMemorySize = 0.f;
  int graphicsMemorySize = 0;
};

}  // namespace crag
