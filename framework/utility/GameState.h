#pragma once
#include <cstdint>

namespace crag {

// The UI state of the template GameManager.
enum class GameState : std::int32_t { StartScreen = 0, Gameplay = 1, GameOver = 2 };

}  // namespace crag
