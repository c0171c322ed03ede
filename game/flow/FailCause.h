#pragma once
// Why a run failed, passed with the hub's fail event. Only DriverDown and OutOfFuel are raised by the game; the
// member name is the analytics parameter "fail_cause".

#include <cstdint>
#include <string_view>

namespace crag {

enum class FailCause : std::int32_t { DriverDown = 0, OutOfFuel = 1, ExitGame = 2, RestartGame = 3 };

[[nodiscard]] constexpr std::string_view FailCauseName(FailCause cause) {
  switch (cause) {
    case FailCause::DriverDown: return "DriverDown";
    case FailCause::OutOfFuel: return "OutOfFuel";
    case FailCause::ExitGame: return "ExitGame";
    case FailCause::RestartGame: return "RestartGame";
  }
  return "Unknown";
}

}  // namespace crag
