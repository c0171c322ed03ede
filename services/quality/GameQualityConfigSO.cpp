/*
 * Scores the device's hardware and applies an engine quality level. CalculateDevicesScore drives
 * the work: it lets the remote ranges and weights overwrite the members, scores four hardware
 * values against them, halves the sum for held-back devices, applies a level, tells the quality
 * listeners and rebuilds the debug options. The remote copy has to come first because the
 * component scores read the members it changes. from_json fills the same members from JSON data,
 * and saved settings decide whether the fresh result or an earlier pick is applied.
 */
#include "services/quality/GameQualityConfigSO.h"

#include <charconv>
#include <cmath>
#include <regex>

#include "engine/app/SystemInfo.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/remoteconfig/RemoteConfigParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/quality/CustomQualityController.h"
#include "services/quality/GameQualitySrOptions.h"

namespace crag {
namespace {

using engine::QualitySettings;
using engine::SystemInfo;

bool Finite(float v) { return std::isfinite(v); }

// The remote numbers given in thousands (of MHz, of MB) are scaled up; counts are taken as they are.
constexpr float kRangeScale[4] = {1000.f, 1.f, 1000.f, 1000.f};

}  // namespace

// Defined here, like the destructor, because the header only forward-declares GameQualitySrOptions
// and the unique_ptr member needs the full type to delete it.
GameQualityConfigSO::GameQualityConfigSO() = default;

// Of this class's own members only the ranges and weights are copied. Scores, flags and the option
// set start empty, so a copy counts as not scored until its own CalculateDevicesScore has run.
GameQualityConfigSO::GameQualityConfigSO(const GameQualityConfigSO& other)
    : DirtyScriptableObject(other),
      _processorFrequencyWeight(other._processorFrequencyWeight),
      _processorCountWeight(other._processorCountWeight),
      _systemMemorySizeWeight(other._systemMemorySizeWeight),
      _graphicsMemorySizeWeight(other._graphicsMemorySizeWeight),
      _processorFrequency(other._processorFrequency),
      _processorCount(other._processorCount),
      _systemMemorySize(other._systemMemorySize),
      _graphicsMemorySize(other._graphicsMemorySize) {}

GameQualityConfigSO::~GameQualityConfigSO() = default;

// In the range 1000..3000, a value of 2000 gives 1000 / 2000 = 0.5, and 3500 gives 1.25, which is
// cut to 1.
float GameQualityConfigSO::ComponentScore(float value, const MinMax& range) {
  // A range with equal ends passes the checks in CopyRanges and from_json. Without this line a
  // value above it would be divided by zero, become infinite and score 1.
  if (range.min == range.max) return 0.f;
  const float s = (value - range.min) / (range.max - range.min);
  if (!(s >= 0.f)) return 0.f;  // negative, or not a number
  return std::min(s, 1.f);
}

// The list holds min and max pairs in the order of the ranges array below. Each pair is judged by
// itself, so a refused one does not stop the others from being copied.
bool GameQualityConfigSO::CopyRanges() {
  const std::string_view key = RemoteConfigParameters::QualityMinMaxSpecs;
  const std::optional<std::vector<float>> specs = RemoteConfigController::GetFloatArray(key);
  if (!specs) {
    engine::Log::Warning("Remote configuration has no '{}'; the device is scored on the built-in ranges", key);
    return false;
  }
  MinMax* ranges[4] = {&_processorFrequency, &_processorCount, &_systemMemorySize, &_graphicsMemorySize};
  bool all = specs->size() >= 8;
  std::string refused;
  // Only whole pairs are read: from 5 numbers, pairs 0 and 1 are taken and the fifth number is
  // left out. Numbers after the eighth are ignored.
  for (std::size_t pair = 0; pair < 4 && pair * 2 + 1 < specs->size(); ++pair) {
    // A remote 1 and 3 in the first pair become 1000 and 3000 MHz. The check below sees the scaled
    // values, so a number that overflows to infinity here is refused too.
    const float min = (*specs)[pair * 2] * kRangeScale[pair];
    const float max = (*specs)[pair * 2 + 1] * kRangeScale[pair];
    if (!Finite(min) || !Finite(max) || min > max) {
      refused += fmt::format(" {}..{}", (*specs)[pair * 2], (*specs)[pair * 2 + 1]);
      all = false;
      continue;
    }
    *ranges[pair] = MinMax(min, max);
  }
  if (!all) {
    engine::Log::Warning("Remote '{}' holds {} of 8 numbers{}{}; the rest keep the built-in ranges", key,
                         specs->size(), refused.empty() ? "" : ", refused:", refused);
  }
  return all;
}

// The weights are not normalised, so their sum is the highest score a device can reach: if they
// add up to 0.8, no device gets to TopLevelScore.
bool GameQualityConfigSO::CopyWeights() {
  const std::string_view key = RemoteConfigParameters::QualitySelectionWeight;
  const std::optional<std::vector<float>> weights = RemoteConfigController::GetFloatArray(key);
  if (!weights) {
    engine::Log::Warning("Remote configuration has no '{}'; the device is scored on the built-in weights", key);
    return false;
  }
  float* targets[4] = {&_processorFrequencyWeight, &_processorCountWeight, &_systemMemorySizeWeight,
                       &_graphicsMemorySizeWeight};
  bool all = weights->size() >= 4;
  std::string refused;
  for (std::size_t i = 0; i < 4 && i < weights->size(); ++i) {
    const float w = (*weights)[i];
    if (!Finite(w) || w < 0.f) {
      refused += fmt::format(" {}", w);
      all = false;
      continue;
    }
    *targets[i] = w;
  }
  if (!all) {
    engine::Log::Warning("Remote '{}' holds {} of 4 weights{}{}; the rest keep the built-in weights", key,
                         weights->size(), refused.empty() ? "" : ", refused:", refused);
  }
  return all;
}

bool GameQualityConfigSO::GetRemoteConfig() {
  // Both copies run before their results are joined. Calling them directly around the && would
  // skip the weights whenever the ranges were incomplete.
  const bool ranges = CopyRanges();
  const bool weights = CopyWeights();
  return ranges && weights;
}

// A reported 0 is replaced by the top of the range, which earns the full component score unless
// the range is empty. The remote ranges must be in place before this is called, since they can
// move that top.
float GameQualityConfigSO::GetProcessorFrequency() const {
  const int mhz = SystemInfo::processorFrequency();
  return mhz == 0 ? _processorFrequency.max : static_cast<float>(mhz);
}

bool GameQualityConfigSO::IsAndroid11OrLower() {
  static const std::regex androidVersion(R"(^Android\sOS\s\d\d)");
  const std::string& os = SystemInfo::operatingSystem();
  std::smatch match;
  try {
    if (!std::regex_search(os, match, androidVersion)) return false;
  } catch (const std::regex_error&) {
    return false;  // an operating-system text the matcher cannot take is not an old Android
  }
  const std::string text = match.str();
  std::string_view digits = std::string_view(text).substr(text.size() - 2);
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  int version = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
  return error == std::errc() && end == digits.data() + digits.size() && version <= 11;
}

// With the entry "re:GPU 5..", the name "GPU 530" matches but "GPU 530 X" does not, because the
// pattern must cover the whole name. The first match ends the search.
bool GameQualityConfigSO::MatchesException(std::string_view deviceName, const std::vector<std::string>& exceptions) {
  for (const std::string& entry : exceptions) {
    if (!std::string_view(entry).starts_with(PatternPrefix)) {
      if (entry == deviceName) return true;
      continue;
    }
    const std::string pattern = entry.substr(PatternPrefix.size());
    // The try block sits inside the loop, so a refused pattern costs only its own entry and the
    // next ones are still tested.
    try {
      const std::regex expression(pattern, std::regex::ECMAScript);
      if (std::regex_match(deviceName.begin(), deviceName.end(), expression)) return true;
    } catch (const std::regex_error& error) {
      engine::Log::Warning("Graphics-device pattern '{}' refused: {}", pattern, error.what());
    }
  }
  return false;
}

bool GameQualityConfigSO::IsException() {
  const std::string_view key = RemoteConfigParameters::QualityGpuExceptions;
  const std::optional<std::vector<std::string>> exceptions = RemoteConfigController::GetStringArray(key);
  if (!exceptions) {
    engine::Log::Warning("Remote configuration has no '{}'; no graphics device is held back", key);
    return false;
  }
  return MatchesException(SystemInfo::graphicsDeviceName(), *exceptions);
}

float GameQualityConfigSO::CalculateDevicesScore() {
  scoreCalculated = false;  // the asset outlives a run inside one process
  GetRemoteConfig();
  const float frequency = GetProcessorFrequency();
  const int count = SystemInfo::processorCount();
  const int memory = SystemInfo::systemMemorySize();
  const int graphicsMemory = SystemInfo::graphicsMemorySize();

  _processorFrequencyScore = ComponentScore(frequency, _processorFrequency) * _processorFrequencyWeight;
  _processorCountScore = ComponentScore(static_cast<float>(count), _processorCount) * _processorCountWeight;
  _systemMemorySizeScore = ComponentScore(static_cast<float>(memory), _systemMemorySize) * _systemMemorySizeWeight;
  _graphicsMemorySizeScore =
      ComponentScore(static_cast<float>(graphicsMemory), _graphicsMemorySize) * _graphicsMemorySizeWeight;
  _overallScore = _processorFrequencyScore + _processorCountScore + _systemMemorySizeScore + _graphicsMemorySizeScore;
  // A device that meets both conditions is halved once. With the built-in weights the sum is at
  // most 1, so a halved score is at most 0.5 and stays below TopLevelScore.
  if (IsAndroid11OrLower() || IsException()) _overallScore *= 0.5f;

  // No level between the lowest and the highest is chosen. With the built-in values, 2000 MHz and
  // the other three values at the top of their ranges give 0.125 + 0.75 = 0.875, which is still
  // level 0.
  int chosen = 0;
  if (_overallScore >= TopLevelScore) {
    _overallScore = 1.f;
    chosen = QualitySettings::levelCount() - 1;
  }
  _quality = QualitySettings::level(chosen).name;

  // Read before the key is set to 1 further down; the other way round, the first scoring would
  // look like a later one. On the first scoring a stored pick is not looked at; afterwards it wins
  // over the fresh result, which remains the default.
  initialized = SaveLoadController::GetInt(QUALITY_KEY, 0) == 1;
  const int applied = initialized ? SaveLoadController::GetInt(QualityOptionKey, chosen) : chosen;
  QualitySettings::SetQualityLevel(applied);
  if (!initialized) SaveLoadController::SetInt(QualityLevelKey, chosen);
  CustomQualityController::RaiseQualityChanged();

  options = std::make_unique<GameQualitySrOptions>(GetProcessorFrequency(), count, memory, graphicsMemory);
  // Gives the new options the level to show. The call also applies the level once more, clamped to
  // the level list, and tells the quality listeners again.
  options->SetQualityLevel(applied);
  options->Register();

  initialized = true;
  scoreCalculated = true;
  SaveLoadController::SetInt(QUALITY_KEY, 1);
  engine::Log::Info("Device scored {:.3f}: quality '{}' (level {} applied)", _overallScore, _quality,
                    QualitySettings::GetQualityLevel());
  return _overallScore;
}

void from_json(const nlohmann::json& json, GameQualityConfigSO& config) {
  const auto weight = [&json](const char* key, float& into) {
    // A missing key returns the current value, so the member stays as it was.
    const float v = json.value(key, into);
    if (Finite(v) && v >= 0.f) into = v;
  };
  const auto range = [&json](const char* key, MinMax& into) {
    const auto it = json.find(key);
    // A range must be an array of exactly two entries, or the member keeps its value. The numbers
    // are taken unscaled, so a frequency range is written as 1000 and 3000, not as 1 and 3 like
    // the remote one.
    if (it == json.end() || !it->is_array() || it->size() != 2) return;
    const float min = (*it)[0].get<float>(), max = (*it)[1].get<float>();
    if (Finite(min) && Finite(max) && min <= max) into = MinMax(min, max);
  };
  weight("processorFrequencyWeight", config._processorFrequencyWeight);
  weight("processorCountWeight", config._processorCountWeight);
  weight("systemMemorySizeWeight", config._systemMemorySizeWeight);
  weight("graphicsMemorySizeWeight", config._graphicsMemorySizeWeight);
  range("processorFrequency", config._processorFrequency);
  range("processorCount", config._processorCount);
  range("systemMemorySize", config._systemMemorySize);
  range("graphicsMemorySize", config._graphicsMemorySize);
}

}  // namespace crag
