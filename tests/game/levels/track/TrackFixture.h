#pragma once
// The game's real track: the hub and theme controller as the game scene makes them, the remote defaults of
// assets/config/remote.json installed and ready, and the level manager and following wall of the content recipe,
// over the committed segment files.

#include <fstream>
#include <map>
#include <string>

#include "content/levels/TrackRecipe.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/io/Json.h"
#include "engine/sdk/RemoteConfigService.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/ThemeController.h"
#include "game/levels/LevelManager.h"
#include "tests/game/flow/FlowFixture.h"

namespace crag::testing {

class TrackFixture : public FlowFixture {
 protected:
  void SetUp() override {
    InstallRemoteDefaults();
    SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 1);  // not a first run: no tutorial
    MakeHub();
    themes = MakeComponent<ThemeController>("ThemeController");
    track = BuildTrack();
  }

  // Every row of the shipped remote defaults, as the remote-configuration step installs them.
  static void InstallRemoteDefaults() {
    const auto json = engine::ReadJsonFile(engine::AssetDatabase::AssetRoot() / "config" / "remote.json");
    ASSERT_TRUE(json.has_value());
    std::map<std::string, std::string> values;
    for (const engine::Json& row : json->at("sheetData")) {
      const engine::Json& value = row.at("default_Value");
      values[row.at("keys").get<std::string>()] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    (void)engine::RemoteConfigService::DefaultInstance().SetDefaultsAsync(values);
    RemoteConfigController::SetReady(true);
  }

  ThemeController* themes = nullptr;
  Track track;
};

}  // namespace crag::testing
