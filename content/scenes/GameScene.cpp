/*
 * Gives the scene a single, empty object named "Game".
 */
#include "content/scenes/GameScene.h"

#include "engine/core/World.h"

namespace crag {

void BuildGameScene(engine::Scene& /*scene*/) { engine::GameObject::Create("Game"); }

}  // namespace crag
