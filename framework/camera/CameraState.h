#pragma once
// The camera states of the game camera's state machine, handed to it as the integer parameter "CameraState".

#include <cstdint>
#include <string_view>

namespace crag {

enum class CameraState : std::int32_t { Start = 0, Game = 1, End = 2, FreeCam = 3 };

inline constexpr std::string_view CameraStateParameter = "CameraState";

[[nodiscard]] constexpr std::string_view CameraStateName(CameraState state) {
  switch (state) {
    case CameraState::Start: return "Start";
    case CameraState::Game: return "Game";
    case CameraState::End: return "End";
    case CameraState::FreeCam: return "FreeCam";
  }
  return "Start";
}

}  // namespace crag
