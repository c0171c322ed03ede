/*
 * Answers the tutorial questions from remote configuration or from the asset's own flags, and
 * resolves the named template to its Level component. Reading the JSON stores only the name, so
 * tutorialLevel is filled when OnEnable runs after it.
 */
#include "game/levels/TutorialConfigSO.h"

#include "engine/asset/AssetDatabase.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/remoteconfig/RemoteConfigParameters.h"

namespace crag {

void TutorialConfigSO::OnEnable() {
  // Without a name, a level assigned before is kept; a name without a template or Level component
  // clears it.
  if (tutorialLevelName.empty()) return;
  engine::GameObject* root = engine::AssetDatabase::GetTemplate(tutorialLevelName);
  tutorialLevel = root ? root->GetComponent<Level>() : nullptr;
}

bool TutorialConfigSO::EnableTutorialLevel() const {
  if (ignoreRemoteConfig) return enableTutorialLevel;
  return RemoteConfigController::GetInt(RemoteConfigParameters::TutorialEnabled) == 1;
}

bool TutorialConfigSO::SkipGarageScreen() const {
  if (ignoreRemoteConfig) return skipGarageScreen;
  return RemoteConfigController::GetInt(RemoteConfigParameters::TutorialSkipGarageScreen) == 1;
}

void from_json(const engine::Json& json, TutorialConfigSO& asset) {
  asset.enableTutorialLevel = json.value("enableTutorialLevel", false);
  asset.skipGarageScreen = json.value("skipGarageScreen", false);
  asset.ignoreRemoteConfig = json.value("ignoreRemoteConfig", false);
  asset.tutorialLevelName = json.value("tutorialLevel", std::string());
}

}  // namespace crag
