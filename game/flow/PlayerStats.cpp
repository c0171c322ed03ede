/*
 * Reads and writes statistics in the save store and announces each saved value. Plain statistics
 * need only an id, but per-stage ones go through a key that BuildKeys prepares, so it must run
 * first and again when the stage or vehicle changes. Run distances are held in memory only.
 */
#include "game/flow/PlayerStats.h"

#include "engine/core/World.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/ui/StatType.h"
#include "game/flow/CragScreenController.h"
#include "game/flow/ThemeController.h"

namespace crag {

std::string PlayerStats::StatKeyOf(int id) { return std::string(KeyPrefix) + std::to_string(id); }

bool PlayerStats::IsThemeStat(int id) { return StatTypeName(id).starts_with("Theme"); }

void PlayerStats::Awake() {
  if (PlayerStats* claimed = instance.get(); claimed && claimed != this) {
    engine::Destroy(this);
    return;
  }
  instance = this;
}

void PlayerStats::BuildKeys(int id) {
  statId = id;
  statKey = StatKeyOf(id);
  ThemeController* themes = ThemeController::Instance();
  const std::string theme = themes ? themes->SelectedTheme() : std::string();
  const CragScreenController* screens = CragScreenController::Instance();
  const int vehicle = screens ? screens->currentPlayer : 0;
  // With theme Moon, id 3 and vehicle 2 the key is PlayerStatsMoon3Vehicle2.
  themeStatKey = std::string(KeyPrefix) + theme + std::to_string(id) + "Vehicle" + std::to_string(vehicle);
}

float PlayerStats::GetThemeStat(float defaultValue) const {
  return SaveLoadController::GetFloat(themeStatKey, defaultValue);
}

void PlayerStats::SaveThemeStat(float value) {
  // Replaces the stored value, where SaveStat adds to it.
  SaveLoadController::SetFloat(themeStatKey, value);
  OnPlayerStatsChanged_Float.Invoke(statId, value);
}

int PlayerStats::GetStat(int id, int defaultValue) const {
  return SaveLoadController::GetInt(StatKeyOf(id), defaultValue);
}

float PlayerStats::GetStat(int id, float defaultValue) const {
  return SaveLoadController::GetFloat(FloatKeyOf(id), defaultValue);
}

void PlayerStats::SaveStat(int id, int value) {
  const std::string key = StatKeyOf(id);
  // With 40 stored, saving 5 stores and announces 45.
  const int total = SaveLoadController::GetInt(key, 0) + value;
  SaveLoadController::SetInt(key, total);
  OnPlayerStatsChanged_Int.Invoke(id, total);
}

void PlayerStats::SaveStat(int id, float value) {
  const std::string key = FloatKeyOf(id);
  const float total = SaveLoadController::GetFloat(key, 0.f) + value;
  SaveLoadController::SetFloat(key, total);
  OnPlayerStatsChanged_Float.Invoke(id, total);
}

void PlayerStats::SetDistanceTravelled(int value) {
  distanceTravelled = value;
  // A maximum, not a sum: after 120 and then 80 it is still 120.
  if (value > totalDistanceTravelled) totalDistanceTravelled = value;
}

// The theme key belongs to the id last given to BuildKeys, so build the keys for `id` before using
// a theme statistic.
std::string PlayerStats::FloatKeyOf(int id) const { return IsThemeStat(id) ? themeStatKey : StatKeyOf(id); }

}  // namespace crag
