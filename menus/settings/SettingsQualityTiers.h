#pragma once
// The settings screen's three graphics quality tiers: neighbouring levels of the engine's quality list around the
// level the device-class selection chose ("quality_level"), which is the medium tier except at either end of the
// list. The levels are kept inside the list whatever is stored, and with fewer than three levels the tiers share
// levels rather than go out of range. Choosing a tier stores it as "quality_option" (used at the next start), sets
// the engine's level and raises the quality-change event.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace crag {

enum class QualityTier : std::uint8_t { Low, Medium, High };

struct SettingsQualityTiers {
  static constexpr std::string_view QualityLevelKey = "quality_level";
  static constexpr std::string_view QualityOptionKey = "quality_option";

  std::array<int, 3> levels{-1, -1, -1};  // low, medium, high

  // From the device's level and the number of levels in the list.
  [[nodiscard]] static SettingsQualityTiers FromDeviceLevel(int deviceLevel, int levelCount);
  // From the stored device level (defaulting to the engine's current level) and the engine's list.
  [[nodiscard]] static SettingsQualityTiers FromStore();

  [[nodiscard]] int Level(QualityTier tier) const { return levels[static_cast<std::size_t>(tier)]; }
  // The tier shown active: the one whose level is the stored option (defaulting to the engine's current level).
  [[nodiscard]] bool IsActive(QualityTier tier) const;

  // False (and nothing stored, set, raised or logged) when the engine is already at the tier's level.
  bool Choose(QualityTier tier) const;

  // Name of the engine's level of a tier ("Medium"), for the settings report.
  [[nodiscard]] std::string LevelName(QualityTier tier) const;
};

}  // namespace crag
