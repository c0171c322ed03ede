#pragma once
// Scores the device from four hardware values against ranges and weights (designer values, replaced by the remote
// configuration at each scoring) and sets the engine's quality level: the highest level for a score of at least
// 0.9, the lowest otherwise. The first start remembers the level it chose ("quality_level"); every later start
// applies the player's pick ("quality_option") when there is one, else the level of its own score.
//
// Remote data is checked before use: a list that is missing or cannot be read leaves the designer values (one
// warning per list), a range whose min is above its max or a value that is not a finite number (or a negative
// weight) is refused, and a graphics-device pattern that does not compile is refused; the score is calculated
// whatever the remote data holds, so the start-up step always finishes.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/utility/DirtyScriptableObject.h"
#include "services/quality/MinMax.h"

namespace crag {

class GameQualitySrOptions;

class GameQualityConfigSO : public DirtyScriptableObject {
 public:
  static constexpr std::string_view QUALITY_KEY = "quality_key";
  static constexpr std::string_view QualityLevelKey = "quality_level";
  static constexpr std::string_view QualityOptionKey = "quality_option";
  // An exception entry with this prefix is an ECMAScript pattern the whole device name must match; any other
  // entry must equal the name exactly (letter case counts).
  static constexpr std::string_view PatternPrefix = "re:";
  static constexpr float TopLevelScore = 0.9f;

  GameQualityConfigSO();
  GameQualityConfigSO(const GameQualityConfigSO& other);
  ~GameQualityConfigSO() override;

  float _processorFrequencyWeight = 0.25f;
  float _processorCountWeight = 0.25f;
  float _systemMemorySizeWeight = 0.25f;
  float _graphicsMemorySizeWeight = 0.25f;
  MinMax _processorFrequency{1000.f, 3000.f};  // MHz
  MinMax _processorCount{2.f, 8.f};
  MinMax _systemMemorySize{2000.f, 8000.f};    // MB
  MinMax _graphicsMemorySize{500.f, 4000.f};   // MB

  std::string _quality;
  float _overallScore = 0.f;
  float _processorFrequencyScore = 0.f;
  float _processorCountScore = 0.f;
  float _systemMemorySizeScore = 0.f;
  float _graphicsMemorySizeScore = 0.f;

  [[nodiscard]] bool Initialized() const { return initialized; }
  [[nodiscard]] bool ScoreCalculated() const { return scoreCalculated; }

  // The whole scoring, once per start; returns the overall score.
  float CalculateDevicesScore();
  // Copies the remote ranges and weights; false when any was missing or refused (those keep their values).
  bool GetRemoteConfig();
  [[nodiscard]] float GetProcessorFrequency() const;
  [[nodiscard]] static bool IsAndroid11OrLower();
  [[nodiscard]] static bool IsException();

  // 0 when the range is empty, else (value - min) / (max - min) clamped to 0..1.
  [[nodiscard]] static float ComponentScore(float value, const MinMax& range);
  // Whether `deviceName` is one of `exceptions` (see PatternPrefix). A pattern that does not compile is refused
  // with one warning and matches nothing.
  [[nodiscard]] static bool MatchesException(std::string_view deviceName, const std::vector<std::string>& exceptions);

  // The option set built by the last scoring (null before).
  [[nodiscard]] GameQualitySrOptions* Options() const { return options.get(); }

 private:
  bool CopyRanges();
  bool CopyWeights();

  bool initialized = false;
  bool scoreCalculated = false;
  std::unique_ptr<GameQualitySrOptions> options;
};

void from_json(const nlohmann::json& json, GameQualityConfigSO& config);

}  // namespace crag
