// The stand-in carousel: it makes one card (and so one showroom model) per vehicle and glides the carousel position
// with the arrow keys, outside a run only; once the carousel screen is among the templates it makes nothing, so the
// models are never made twice.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/garage/ShowroomStandInCarousel.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "framework/resources/VehicleResourceData.h"
#include "menus/garage/VehicleOnUI.h"
#include "tests/game/flow/ScreenFlowFixture.h"

namespace crag {
namespace {

class ShowroomStandInCarouselTest : public testing::ScreenFlowFixture {
 protected:
  ShowroomStandInCarouselTest() {
    MakeScreenFlow();
    for (const char* name : {"Jeep", "Bike", "Truck"}) {
      vehicles._vehicleConfigs.emplace_back();
      vehicles._vehicleConfigs.back()._resourceName = name;
    }
  }
  ShowroomStandInCarousel* MakeStandIn() {
    engine::GameObject* object = world().CreateGameObject("StandIn");
    object->SetActive(false);
    auto* standIn = object->AddComponent<ShowroomStandInCarousel>();
    // The game's carousel screen, registered by the scene tests run earlier in this process, is not this game's.
    standIn->carouselScreen = "TestCarouselScreen";
    standIn->vehicles = &vehicles;
    object->SetActive(true);
    Frames(2);
    return standIn;
  }
  void Press(engine::KeyCode key) {
    auto& input = world().System<engine::InputSystem>();
    input.InjectKey(key, true);
    Frames(1);
    input.InjectKey(key, false);
    Frames(1);
  }

  VehicleResourceData vehicles;
};

TEST_F(ShowroomStandInCarouselTest, OneCardPerVehicleAndTheArrowsGlideFromModelToModel) {
  ShowroomStandInCarousel* standIn = MakeStandIn();
  ASSERT_EQ(standIn->transform()->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const auto* card = standIn->transform()->GetChild(i)->gameObject()->GetComponent<VehicleOnUI>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->VehicleIndex(), i);
    EXPECT_EQ(card->VehicleConfig()._resourceName, vehicles._vehicleConfigs[static_cast<std::size_t>(i)]._resourceName);
  }
  struct Step {
    engine::KeyCode key;
    float position;
  };
  const Step steps[] = {{engine::KeyCode::RightArrow, 1.f}, {engine::KeyCode::RightArrow, 2.f},
                        {engine::KeyCode::RightArrow, 2.f},  // the last vehicle: no further
                        {engine::KeyCode::LeftArrow, 1.f}};
  for (const Step& step : steps) {
    Press(step.key);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(flow->currentPlayerSelectionPos, step.position);
  }
  hub->StartGame();  // in a run the arrows drive
  Press(engine::KeyCode::LeftArrow);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(flow->currentPlayerSelectionPos, 1.f);
}

TEST_F(ShowroomStandInCarouselTest, WithTheCarouselScreenInTheGameItMakesNothing) {
  engine::AssetDatabase::RegisterTemplate("TestCarouselScreen", [](engine::GameObject&) {});
  ShowroomStandInCarousel* standIn = MakeStandIn();
  EXPECT_EQ(standIn->transform()->childCount(), 0);
  Press(engine::KeyCode::RightArrow);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(flow->currentPlayerSelectionPos, 0.f);
}

}  // namespace
}  // namespace crag
