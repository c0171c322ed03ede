// An engine upgrade bought with taps on the garage's upgrade tab reaches the next run: over the full-gas scenario,
// the run after the purchase reports the engine one level higher and its vehicle drives with the faster engine
// row. (The top speed itself is measured on the vehicle test track's flat, EngineUpgradeTopSpeedTest: on the
// scenario's hills the fastest moment is a descent, whatever the engine.)

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/garagetabs/GarageTabTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UIPointerDriver.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/CragController.h"
#include "game/vehicle/UpgradeControllerOnCar.h"
#include "game/vehicle/VehicleLoader.h"
#include "tests/game/run/ScenarioFixture.h"

namespace crag::testing {
namespace {

class UpgradeRunScenarioTest : public ScenarioFixture {
 protected:
  // Top speed of the full-gas run; `garageStep` runs every frame before the run starts.
  template <class GarageStep>
  float TopSpeed(GarageStep&& garageStep) {
    float top = 0.f;
    liveMaxSpeed = 0.f;
    PlayScenario("full-gas", [&] {
      const CragController* hub = CragController::Instance();
      if (!hub || !hub->IsRunActive()) {
        garageStep();
        return;
      }
      const VehicleLoader* loader = VehicleLoader::Instance();
      const engine::GameObject* vehicle = loader ? loader->Player() : nullptr;
      const auto* body = vehicle ? vehicle->GetComponent<engine::Rigidbody>() : nullptr;
      if (body && !hub->IsRunFailed()) top = std::max(top, body->velocity().magnitude());
      const auto* upgrades = vehicle ? vehicle->GetComponent<UpgradeControllerOnCar>() : nullptr;
      if (upgrades && upgrades->config && upgrades->config->data) liveMaxSpeed = upgrades->config->data->MaxSpeed();
    });
    return top;
  }
  float liveMaxSpeed = 0.f;  // the run vehicle's top-speed statistic
  [[nodiscard]] bool InGame() {
    const engine::Scene* active = world().Scenes().GetActiveScene();
    return active && active->name() == "Game" && ScreenManager::Instance();
  }
};

TEST_F(UpgradeRunScenarioTest, ARunAfterBuyingTheEngineUpgradeDrivesWithTheHigherEngineLevel) {
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 1);  // past the tutorial
  const float before = TopSpeed([] {});
  const float maxSpeedBefore = liveMaxSpeed;
  const engine::Json first = engine::RunReport::Data();
  ASSERT_TRUE(first.contains("upgrade_levels"));
  const std::vector<int> levelsBefore = first["upgrade_levels"];
  ASSERT_EQ(levelsBefore.size(), 4u);

  RestartWorld();
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 1);
  SaveLoadController::SetInt("ResourceCoin", 5000);
  // The player's taps, each once its button is on screen (screens pop in over a few frames).
  int step = 0;
  int wait = 0;
  const auto tap = [&](const char* name) {
    if (++wait < 70) return;  // the screen's intro, so the tap lands where the button settles
    if (engine::UIPointerDriver::Click(world().Find(name))) {
      ++step;
      wait = 0;
    }
  };
  const float after = TopSpeed([&] {
    if (step >= 4 || !InGame()) return;
    ScreenManager* screens = ScreenManager::Instance();
    switch (step) {
      case 0:
        screens->LoadScreen(GarageTabs::Template(GarageTabs::Upgrade), true, false, 0.f);
        ++step;
        break;
      case 1:
        tap("EngineUpgradeButton");
        break;
      case 2:
        tap("ConfirmUpgradeButton");
        break;
      default:
        screens->UnloadScreen(GarageTabs::Template(GarageTabs::Upgrade), false);
        ++step;
    }
  });
  EXPECT_EQ(step, 4);
  const engine::Json second = engine::RunReport::Data();
  const std::vector<int> levelsAfter = second["upgrade_levels"];
  ASSERT_EQ(levelsAfter.size(), 4u);
  EXPECT_EQ(levelsAfter[0], levelsBefore[0] + 1) << "the engine row";
  EXPECT_EQ(levelsAfter[1], levelsBefore[1]);
  EXPECT_GT(liveMaxSpeed, maxSpeedBefore) << "measured top speed " << before << " -> " << after;
  RecordProperty("measured_top_speed_before", std::to_string(before));
  RecordProperty("measured_top_speed_after", std::to_string(after));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag::testing
