/*
 * Builds the scene that screen and statistics tests run in. MakeScreenFlow creates the hub first,
 * then the screen manager, then the controller that is handed the three screens. Those screens are
 * templates registered by name, while Shown looks at the copies the manager has loaded from them,
 * so the two must not be mixed up.
 */
#pragma once
// The hub with a screen manager and the run's screen flow over three plain screens (garage, in-game, fail), the
// way the game scene wires them.

#include <memory>
#include <string>

#include "engine/asset/AssetDatabase.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenConfigsSO.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/CragScreenController.h"
#include "tests/game/flow/FlowFixture.h"

namespace crag::testing {

class ScreenFlowFixture : public FlowFixture {
 protected:
  // Returns the template's own component, not a loaded screen. The builder captures the name by
  // value because it may run after this call has returned.
  static NorvaneScreen* MakeScreen(const std::string& name, int sortOrder) {
    engine::AssetDatabase::RegisterTemplate(name, [name, sortOrder](engine::GameObject& root) {
      auto* screen = root.AddComponent<NorvaneScreen>();
      screen->_name = name;
      screen->_sortOrder = sortOrder;
      screen->Reset();
    });
    return engine::AssetDatabase::GetTemplate(name)->GetComponent<NorvaneScreen>();
  }

  void MakeScreenFlow() {
    MakeHub();
    engine::GameObject* managerObject = world().CreateGameObject("ScreenManager");
    // Kept inactive until the config is assigned, so the manager does not wake up without it; the
    // controller below is wired the same way.
    managerObject->SetActive(false);
    screens = managerObject->AddComponent<ScreenManager>();
    screens->_screenConfig = engine::AssetDatabase::AddConfig("flow_test_screens", std::make_unique<ScreenConfigsSO>());
    managerObject->SetActive(true);

    engine::GameObject* flowObject = world().CreateGameObject("CragScreenController");
    flowObject->SetActive(false);
    flow = flowObject->AddComponent<CragScreenController>();
    flow->garageScreen = MakeScreen("Garage", 1);
    flow->inGameScreen = MakeScreen("InGame", 0);
    flow->failScreen = MakeScreen("Fail", 2);
    flowObject->SetActive(true);
  }

  // The screen of that name is loaded and on show.
  [[nodiscard]] bool Shown(const std::string& name) const {
    const auto& loaded = screens->GetLoadedScreens();
    auto it = loaded.find(name);
    NorvaneScreen* copy = it == loaded.end() ? nullptr : it->second.get();
    return copy && screens->IsShownScreen(copy) && copy->gameObject()->activeInHierarchy();
  }

  ScreenManager* screens = nullptr;
  CragScreenController* flow = nullptr;
};

}  // namespace crag::testing
