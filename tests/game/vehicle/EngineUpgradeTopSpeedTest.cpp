// The engine level bought on the garage's upgrade card is the level the next vehicle made reads: on the test
// track's long flat, full gas from rest reaches a higher top speed after the purchase than before it.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/resources/UpgradeResourceData.h"
#include "game/vehicle/UpgradeControllerOnCar.h"
#include "menus/garage/UpgradeOnUI.h"
#include "tests/game/vehicle/VehicleTestKit.h"

namespace crag::testing {
namespace {

class EngineUpgradeTopSpeedTest : public VehicleTest {
 protected:
  // Full gas from rest at the start of the flat after the drop, until the vehicle is near the track's end.
  float TopSpeedOnTheFlat() {
    carController* car = Spawn(DefaultVehicleTemplate, kDropAt + 10.f);
    Steps(25);
    float top = 0.f;
    for (int i = 0; i < 3000 && Body(*car).position().z < 280.f; ++i) {
      car->moveVInput = 1.f;
      Steps(1);
      top = std::max(top, Body(*car).velocity().magnitude());
    }
    engine::Destroy(car->gameObject());
    Steps(1);
    return top;
  }
};

TEST_F(EngineUpgradeTopSpeedTest, BuyingTheEngineUpgradeRaisesTheNextVehiclesTopSpeed) {
  BuildTrack();
  auto* resources = world().CreateGameObject("Resources")->AddComponent<NorvaneResourceManager>();
  resources->SaveResource(ResourceType::Coin, 10000);
  const float before = TopSpeedOnTheFlat();

  const engine::GameObject* source = engine::AssetDatabase::GetTemplate(DefaultVehicleTemplate);
  UpgradeResourceData* rows = source->GetComponent<UpgradeControllerOnCar>()->upgradeConfig.get();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->_upgradeConfigs[0].nameOnUI, "Engine");
  auto* card = world().CreateGameObject("EngineCard")->AddComponent<UpgradeOnUI>();
  card->SetUpgradeData(rows->_upgradeConfigs[0]);
  card->PurchaseWithCoins();
  card->PurchaseWithCoins();
  ASSERT_EQ(card->UpgradeLevel(), 2);
  EXPECT_EQ(resources->GetResource(rows->_upgradeConfigs[0].ResourceKey()), 2) << "the applied level";

  const float after = TopSpeedOnTheFlat();
  RecordProperty("top_speed", std::to_string(before) + " -> " + std::to_string(after));
  EXPECT_GT(after, before * 1.03f) << "top speed " << before << " -> " << after << " m/s";
}

}  // namespace
}  // namespace crag::testing
