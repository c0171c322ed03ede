/*
 * Switches three UI roots by game state and offers start, restart and quit actions. StartGame goes
 * through SetGameState, while RestartGame reloads the scene and leaves the state alone.
 */
#include "framework/utility/GameManager.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"

namespace crag {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.get()) go->SetActive(active);
}

}  // namespace

GameManager* GameManager::Instance() {
  if (GameManager* claimed = instance.get()) return claimed;
  return engine::FindObjectOfType<GameManager>();
}

void GameManager::OnEnable() {
  // The first manager enabled keeps the claim while it exists; later ones do not replace it.
  if (!instance) instance = this;
}

void GameManager::SetGameState(GameState state) {
  currentState = state;
  switch (state) {
    case GameState::StartScreen:
    case GameState::Gameplay:
    case GameState::GameOver:
      // Each root is compared with the same state, so one is switched on and the other two off,
      // whichever was showing before.
      SetActive(startScreenUI, state == GameState::StartScreen);
      SetActive(gameplayUI, state == GameState::Gameplay);
      SetActive(gameOverUI, state == GameState::GameOver);
      break;
  }
}

void GameManager::StartGame() {
  SetActive(player, true);
  SetGameState(GameState::Gameplay);
}

void GameManager::RestartGame() {
  engine::SceneManager& scenes = engine::World::Current().Scenes();
  if (engine::Scene* active = scenes.GetActiveScene()) (void)scenes.LoadSceneAsync(active->name());
}

void GameManager::QuitGame() { engine::Application::Quit(); }

}  // namespace crag
