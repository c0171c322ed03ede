/*
 * Derives the tiers from a device level, then reads and changes the active one through the store
 * and the engine. Choose writes the option key, not the device level key, so a choice leaves the
 * tiers in place once a device level is stored.
 */
#include "menus/settings/SettingsQualityTiers.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/quality/CustomQualityController.h"

namespace crag {
namespace {

// Indexed by QualityTier, so the order must match the enum.
constexpr std::array<std::string_view, 3> Prefixes{"<size=18><color=white>Low Quality Pressed! ",
                                                   "<size=18><color=white>Medium Quality Pressed! ",
                                                   "<size=18><color=white>High Quality Pressed! "};

}  // namespace

SettingsQualityTiers SettingsQualityTiers::FromDeviceLevel(int deviceLevel, int levelCount) {
  SettingsQualityTiers tiers;
  const int top = std::max(levelCount - 1, 0);
  const int device = std::clamp(deviceLevel, 0, top);
  // The medium tier sits on the device's level, moved inward so that low and high stay in the list.
  const int lowest = std::min(1, top);
  // With six levels, device 0 gives 0, 1, 2 and device 5 gives 3, 4, 5; with two levels the tiers
  // are 0, 1, 1. The inner max keeps the upper bound from falling below the lower, which
  // std::clamp requires.
  const int medium = std::clamp(device, lowest, std::max(top - 1, lowest));
  tiers.levels = {std::clamp(medium - 1, 0, top), medium, std::clamp(medium + 1, 0, top)};
  return tiers;
}

SettingsQualityTiers SettingsQualityTiers::FromStore() {
  const int current = engine::QualitySettings::GetQualityLevel();
  return FromDeviceLevel(SaveLoadController::GetInt(QualityLevelKey, current), engine::QualitySettings::levelCount());
}

bool SettingsQualityTiers::IsActive(QualityTier tier) const {
  return SaveLoadController::GetInt(QualityOptionKey, engine::QualitySettings::GetQualityLevel()) == Level(tier);
}

bool SettingsQualityTiers::Choose(QualityTier tier) const {
  const int level = Level(tier);
  if (level < 0 || engine::QualitySettings::GetQualityLevel() == level) return false;
  SaveLoadController::SetInt(QualityOptionKey, level);
  engine::QualitySettings::SetQualityLevel(level);
  // Raised last, so handlers find the new level both stored and set.
  CustomQualityController::RaiseQualityChanged();
  engine::Log::Info("{}{} selected!</color></size>", Prefixes[static_cast<std::size_t>(tier)], LevelName(tier));
  return true;
}

std::string SettingsQualityTiers::LevelName(QualityTier tier) const {
  const int level = Level(tier);
  // Tiers that were never filled in hold -1 and get an empty name instead of indexing the list.
  if (level < 0 || level >= engine::QualitySettings::levelCount()) return {};
  return engine::QualitySettings::level(level).name;
}

}  // namespace crag
