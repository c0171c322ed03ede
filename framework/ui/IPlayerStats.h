#pragma once
// What the framework's stat-bound widgets see of the game's player statistics: the stored values and their
// change events. The game's statistics component implements it, so the widgets need no game code.

#include "engine/core/World.h"
#include "engine/event/Event.h"

namespace crag {

class IPlayerStats {
 public:
  IPlayerStats() = default;
  IPlayerStats(const IPlayerStats&) = default;
  IPlayerStats& operator=(const IPlayerStats&) = default;
  virtual ~IPlayerStats() = default;

  engine::Event<int, float> OnPlayerStatsChanged_Float;  // stat id, new value
  engine::Event<int, int> OnPlayerStatsChanged_Int;

  [[nodiscard]] virtual int GetStat(int id, int defaultValue) const = 0;
  [[nodiscard]] virtual float GetStat(int id, float defaultValue) const = 0;

  // The live statistics of the loaded scenes; null when there are none.
  [[nodiscard]] static IPlayerStats* Find() {
    return engine::World::TryCurrent() ? engine::FindObjectOfType<IPlayerStats>() : nullptr;
  }
};

}  // namespace crag
