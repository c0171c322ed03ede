#pragma once
// The persistent player statistics, by id. A statistic whose name begins with "Theme" is kept per stage and
// vehicle.

#include <cstdint>
#include <string_view>

namespace crag {

enum class StatType : std::int32_t { ThemeHighScore = 0 };

// The member name of a stat id; empty for an id that names no member.
[[nodiscard]] constexpr std::string_view StatTypeName(int id) {
  switch (static_cast<StatType>(id)) {
    case StatType::ThemeHighScore: return "ThemeHighScore";
  }
  return {};
}

}  // namespace crag
