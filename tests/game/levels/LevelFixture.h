#pragma once
// A game-flow hub, a theme controller and a level manager over level lists of small code-made templates. Each
// template "T<i>" is a Level whose end marker lies (10 + i) units ahead and i units up, so a spawned segment
// says which template it came from by its uniqueID.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/sdk/RemoteConfigService.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "game/flow/ThemeController.h"
#include "game/levels/Level.h"
#include "game/levels/LevelListSO.h"
#include "game/levels/LevelManager.h"
#include "game/levels/TutorialConfigSO.h"
#include "tests/game/flow/FlowFixture.h"

namespace crag::testing {

class LevelFixture : public FlowFixture {
 protected:
  // Remote values, installed at once and ready.
  static void SetRemote(const std::map<std::string, std::string>& values) {
    (void)engine::RemoteConfigService::DefaultInstance().SetDefaultsAsync(values);
    RemoteConfigController::SetReady(true);
  }
  static void SetSequence(const std::string& sequences, const std::string& loopStarts,
                          const std::string& multipliers = R"(["1.0"])") {
    SetRemote({{"Stage_Level_JSON", sequences},
               {"Stage_Loop_Start_Indexes", loopStarts},
               {"Stage_Floor_Multipliers", multipliers},
               {"tutorial_enabled", "0"},
               // read by the hub
               {"Number_Of_Available_Boosters", "2"},
               {"Version", "1"}});
  }

  engine::GameObject* MakeTemplate(const std::string& name, float length, float rise, engine::Vector3 startAt = {}) {
    engine::GameObject* root = world().CreateTemplate(name);
    auto* level = root->AddComponent<Level>();
    engine::GameObject* start = world().CreateGameObject("StartPosition", root->transform());
    start->transform()->SetLocalPosition(startAt);
    engine::GameObject* end = world().CreateGameObject("EndPosition", root->transform());
    end->transform()->SetLocalPosition(startAt + engine::Vector3{0.f, rise, length});
    level->startPosition = start->transform();
    level->endPosition = end->transform();
    return root;
  }

  LevelListSO* MakeList(const std::string& name, int templates, float floorMultiplier = 1.f) {
    auto list = std::make_unique<LevelListSO>();
    list->theme = name;
    list->floorMultiplier = floorMultiplier;
    for (int i = 0; i < templates; ++i) {
      list->levelList.emplace_back(MakeTemplate(name + "_T" + std::to_string(i), 10.f + static_cast<float>(i),
                                                static_cast<float>(i))
                                       ->GetComponent<Level>());
    }
    return engine::AssetDatabase::AddConfig(name, std::move(list));
  }

  // Hub, themes and a manager over the given lists; the tutorial config is set only when given.
  void MakeScene(const std::vector<LevelListSO*>& lists, TutorialConfigSO* tutorial = nullptr) {
    MakeHub();
    themes = MakeComponent<ThemeController>("ThemeController");
    engine::GameObject* go = world().CreateGameObject("LevelManager");
    go->SetActive(false);
    levels = go->AddComponent<LevelManager>();
    for (LevelListSO* list : lists) levels->_levelLists.emplace_back(list);
    levels->tutorialConfig = tutorial;
    go->SetActive(true);
  }

  // The uniqueIDs of the current segment at each position from the start, `count` positions in all.
  std::vector<int> PlayedTemplates(int count) {
    std::vector<int> played;
    hub->StartGame();
    for (int i = 0; i < count; ++i) {
      played.push_back(levels->GetCurrentLevel()->UniqueID());
      hub->NextLevel();
    }
    return played;
  }

  ThemeController* themes = nullptr;
  LevelManager* levels = nullptr;
};

}  // namespace crag::testing
