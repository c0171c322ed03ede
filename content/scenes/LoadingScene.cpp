#include "content/scenes/LoadingScene.h"

#include "engine/core/World.h"

namespace crag {

void BuildLoadingScene(engine::Scene& /*scene*/) {
  // Holds only its root until the start-up sequence arrives.
  engine::GameObject::Create("Loading");
}

}  // namespace crag
