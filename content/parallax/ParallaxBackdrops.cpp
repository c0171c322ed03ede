/*
 * Builds one root object that carries the ParallaxManager and hangs a backdrop for each stage spec
 * under it, in the order StageBackdrops returns them, then hands the root back.
 */
#include "content/parallax/ParallaxBackdrops.h"

#include "content/parallax/BackdropBuilder.h"
#include "content/parallax/StageBackdrops.h"
#include "engine/core/GameObject.h"
#include "game/parallax/ParallaxManager.h"

namespace crag {

engine::GameObject* BuildParallaxBackdrops(CameraConfigSO* camera, engine::Transform* zTarget) {
  engine::GameObject* root = engine::GameObject::Create("Parallax");
  root->AddComponent<ParallaxManager>();
  for (const BackdropStageSpec& stage : StageBackdrops()) {
    BuildBackdrop(stage, root->transform(), camera, zTarget, BackdropPlacement{});
  }
  return root;
}

}  // namespace crag
