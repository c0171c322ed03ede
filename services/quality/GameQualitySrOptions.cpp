/*
 * Holds the device values of one scoring for the debug panel and lets the panel change the quality
 * level. The constructor only stores values; a level is applied when SetQualityLevel is called, by
 * the scoring or from the panel. DescribeOptions then tells the panel which properties exist and
 * which of them can be set.
 */
#include "services/quality/GameQualitySrOptions.h"

#include <algorithm>

#include "engine/render/QualitySettings.h"
#include "services/quality/CustomQualityController.h"

namespace crag {

GameQualitySrOptions::GameQualitySrOptions(float frequency, int count, int memory, int graphicsMemory)
    : qualityName(engine::QualitySettings::level(0).name),
      processorFrequency(frequency),
      processorCount(count),
      systemMemorySize(static_cast<float>(memory)),
      graphicsMemorySize(graphicsMemory) {}

// With six levels, a request for 9 applies level 5 and shows its name, while QualityLevel still
// returns 9. The level is set before the event is raised because listeners such as MaterialSwapper
// read the current level from the engine.
void GameQualitySrOptions::SetQualityLevel(int level) {
  qualityLevel = level;
  const int applied = std::clamp(level, 0, engine::QualitySettings::levelCount() - 1);
  qualityName = engine::QualitySettings::level(applied).name;
  engine::QualitySettings::SetQualityLevel(applied);
  CustomQualityController::RaiseQualityChanged();
  OnPropertyChanged("QualityLevel");
}

void GameQualitySrOptions::DescribeOptions(Description& description) const {
  SROptionsBase::Property& level = description.AddProperty("QualityLevel", &GameQualitySrOptions::QualityLevel,
                                                           &GameQualitySrOptions::SetQualityLevel, "Quality");
  // The same limits as the clamp in SetQualityLevel.
  level.min = 0.f;
  level.max = static_cast<float>(engine::QualitySettings::levelCount() - 1);
  // The null setter leaves the property without a way to change it. The template arguments are
  // spelled out because they cannot be deduced from nullptr.
  description.AddProperty<GameQualitySrOptions, std::string, std::string>(
      "QualityName", &GameQualitySrOptions::QualityName, nullptr, "Quality");
  description.AddProperty<GameQualitySrOptions, float, float>(
      "ProcessorFrequency", &GameQualitySrOptions::ProcessorFrequency, nullptr, "Device");
  description.AddProperty<GameQualitySrOptions, int, int>("ProcessorCount", &GameQualitySrOptions::ProcessorCount,
                                                          nullptr, "Device");
  description.AddProperty<GameQualitySrOptions, float, float>(
      "SystemMemorySize", &GameQualitySrOptions::SystemMemorySize, nullptr, "Device");
  description.AddProperty<GameQualitySrOptions, int, int>(
      "GraphicsMemorySize", &GameQualitySrOptions::GraphicsMemorySize, nullptr, "Device");
}

}  // namespace crag
