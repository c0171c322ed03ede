/*
 * Assembles the level manager and the following wall for a scene and returns pointers to both; the
 * manager is switched on here, the wall is left off.
 */
#include "content/levels/TrackRecipe.h"

#include "content/levels/LevelTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "game/levels/FollowingWall.h"
#include "game/levels/LevelListSO.h"
#include "game/levels/LevelManager.h"
#include "game/levels/TutorialConfigSO.h"

namespace crag {

Track BuildTrack() {
  // Comes first, so the segment templates are registered before the level manager becomes active.
  RegisterLevelTemplates();
  Track track;

  engine::GameObject* levelsObject = engine::GameObject::Create("LevelManager");
  // Stays inactive until the lists and the tutorial config are set, so the manager is not active
  // with empty fields.
  levelsObject->SetActive(false);
  track.levels = levelsObject->AddComponent<LevelManager>();
  for (std::string_view asset : LevelListAssets()) {
    track.levels->_levelLists.emplace_back(engine::AssetDatabase::LoadConfig<LevelListSO>(asset));
  }
  track.levels->tutorialConfig = engine::AssetDatabase::LoadConfig<TutorialConfigSO>(TutorialConfigAsset);
  levelsObject->SetActive(true);

  // Tall enough that nothing climbs over it, wide enough for every wheel; off until a run follows.
  engine::GameObject* wallObject = engine::GameObject::Create("FollowingWall");
  wallObject->SetActive(false);
  auto* box = wallObject->AddComponent<engine::BoxCollider>();
  // The driven surface is 6 wide in x, so 12 is twice its width.
  box->SetSize({12.f, 400.f, 2.f});
  // Object and collider are both off, so both have to be switched on before the wall can block
  // anything.
  box->SetEnabled(false);
  track.wall = wallObject->AddComponent<FollowingWall>();
  track.wall->boxCollider = box;
  return track;
}

}  // namespace crag
