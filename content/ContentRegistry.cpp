/*
 * Ties each of three scene indices to a name and a recipe function. The recipes are passed, not
 * called, so this must run before a scene is loaded by index.
 */
#include "content/ContentRegistry.h"

#include "content/game/GameSceneRecipe.h"
#include "content/loading/LoadingSceneRecipe.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/TimerDemoScene.h"
#include "content/timetest/TimerDemoSceneRecipe.h"
#include "engine/core/World.h"

namespace crag {

void RegisterContent(engine::World& world) {
  engine::SceneManager& scenes = world.Scenes();
  scenes.Register(kLoadingSceneIndex, "Loading", BuildLoadingSceneRecipe);
  scenes.Register(kGameSceneIndex, "Game", BuildGameSceneRecipe);
  scenes.Register(kTimerDemoSceneIndex, kTimerDemoSceneName, BuildTimerDemoSceneRecipe);
}

}  // namespace crag
