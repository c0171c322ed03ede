#pragma once
// The player's persistent statistics in the settings store, and the distance of the run being played.
//
// Keys: an int or float statistic under "PlayerStats" + id; a per-stage, per-vehicle statistic (a StatType whose
// name begins with "Theme", such as the best distance) under "PlayerStats" + theme + id + "Vehicle" + vehicle
// index, built by BuildKeys. Reads and writes of one statistic always use the same key.
//
// The first one to wake is the singleton; a later one removes itself.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/IPlayerStats.h"

namespace crag {

class PlayerStats : public engine::Behaviour, public IPlayerStats {
 public:
  static constexpr std::string_view KeyPrefix = "PlayerStats";

  // The claimed statistics; null before one has woken (or after it is gone).
  [[nodiscard]] static PlayerStats* Instance() { return instance.get(); }

  // Builds the keys of `statId` for the stage being played and the selected vehicle.
  void BuildKeys(int statId);
  [[nodiscard]] float GetThemeStat(float defaultValue) const;
  void SaveThemeStat(float value);

  [[nodiscard]] int GetStat(int id, int defaultValue) const override;
  [[nodiscard]] float GetStat(int id, float defaultValue) const override;
  // Add `value` to the stored total and announce the new total.
  void SaveStat(int id, int value);
  void SaveStat(int id, float value);

  [[nodiscard]] int DistanceTravelled() const { return distanceTravelled; }
  // Also raises the largest distance seen since start.
  void SetDistanceTravelled(int value);
  [[nodiscard]] int TotalDistanceTravelled() const { return totalDistanceTravelled; }

  [[nodiscard]] int StatId() const { return statId; }
  [[nodiscard]] const std::string& StatKey() const { return statKey; }
  [[nodiscard]] const std::string& ThemeStatKey() const { return themeStatKey; }

  [[nodiscard]] static std::string StatKeyOf(int id);
  [[nodiscard]] static bool IsThemeStat(int id);

  void Awake() override;

 private:
  // The float key of `id`: the theme key for per-stage statistics, else the plain one.
  [[nodiscard]] std::string FloatKeyOf(int id) const;

  static inline engine::Ref<PlayerStats> instance;

  int statId = 0;
  std::string statKey;
  std::string themeStatKey;
  int distanceTravelled = 0;
  int totalDistanceTravelled = 0;
};

}  // namespace crag
