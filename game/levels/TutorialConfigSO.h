#pragma once
// Whether the first run is played on the tutorial segment and whether the tutorial skips the garage, from remote
// configuration unless the asset says to ignore it (assets/config/tutorial_config.json):
//   { "enableTutorialLevel": true, "skipGarageScreen": true, "ignoreRemoteConfig": false,
//     "tutorialLevel": "Tutorial" }

#include <string>

#include "engine/core/Ref.h"
#include "engine/io/Json.h"
#include "framework/utility/DirtyScriptableObject.h"
#include "game/levels/Level.h"

namespace crag {

class TutorialConfigSO : public DirtyScriptableObject {
 public:
  bool enableTutorialLevel = false;
  bool skipGarageScreen = false;
  bool ignoreRemoteConfig = false;
  engine::Ref<Level> tutorialLevel;
  std::string tutorialLevelName;  // the template named in the asset file

  // Looks the named template up (when the asset was read from a file).
  void OnEnable() override;

  // Remote "tutorial_enabled" == 1, or the asset's value when remote configuration is ignored.
  [[nodiscard]] bool EnableTutorialLevel() const;
  // Remote "tutorial_skip_garage_screen" == 1, or the asset's value when remote configuration is ignored.
  [[nodiscard]] bool SkipGarageScreen() const;
};

void from_json(const engine::Json& json, TutorialConfigSO& asset);

}  // namespace crag
