#pragma once
// What every in-run booster reports when it is used: the run counters' booster count and type, and the
// analytics reports. The analytics logger may be missing (offline start, tests); a use is then still counted and
// the booster still acts, nothing is reported.

#include <string_view>

#include "game/flow/BoosterType.h"

namespace crag {

class BoosterReports {
 public:
  BoosterReports() = delete;

  // The run counters and the "BoosterUsed" report (level, unique level id, resource name, distance).
  static void Used(BoosterType type, std::string_view resourceName);
  // The "TotalBoostersRemained" report after a use: own and the other booster's names and counts.
  static void Remaining(std::string_view ownName, std::string_view otherName, int ownCount, int otherCount);
};

}  // namespace crag
