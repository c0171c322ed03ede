#pragma once
// A template game manager that ships with the framework: three UI roots switched by state, a player object and
// two score counters. The game's own flow does not use it.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/utility/GameState.h"

namespace crag {

class GameManager : public engine::Behaviour {
 public:
  // The claimed manager, else the first one found (not kept); null when there is none.
  [[nodiscard]] static GameManager* Instance();

  void SetGameState(GameState state);
  void StartGame();
  void RestartGame();  // reloads the active scene by its name
  void QuitGame();

  [[nodiscard]] GameState CurrentState() const { return currentState; }

  void OnEnable() override;

  // Designer wiring.
  engine::Ref<engine::GameObject> startScreenUI;
  engine::Ref<engine::GameObject> gameplayUI;
  engine::Ref<engine::GameObject> gameOverUI;
  engine::Ref<engine::Component> scoreText;      // text elements, shown by the UI that owns them
  engine::Ref<engine::Component> highScoreText;
  engine::Ref<engine::GameObject> player;
  int score = 0;
  int highScore = 0;

 private:
  static inline engine::Ref<GameManager> instance;
  GameState currentState = GameState::StartScreen;
};

}  // namespace crag
