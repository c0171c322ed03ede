/*
 * Runs the vehicle carousel on a real scroll view and canvas. Control passes both ways: a snap of
 * the view selects a vehicle if it is owned, and the step buttons give the view a new target. The
 * view's position is also passed on to the flow as the selection position. The tests read the
 * outcome from the flow's current vehicle, its stored index and the view's target.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/resources/VehicleResourceData.h"
#include "framework/ui/SnapScrollViewScript.h"
#include "menus/garage/VehicleOnUI.h"
#include "menus/garage/VehicleUIController.h"
#include "tests/game/flow/ScreenFlowFixture.h"

namespace crag {
namespace {

// Four vehicles: 0 owned from the start, 2 bought earlier, 1 and 3 not owned.
class VehicleCarouselTest : public testing::ScreenFlowFixture {
 protected:
  VehicleCarouselTest() {
    // The screen's state is shared by the whole process, so it is reset here and again in the
    // destructor to keep one test's layout from depending on another.
    engine::Screen::Reset();
    MakeScreenFlow();
    resources = MakeComponent<NorvaneResourceManager>("Resources");
    auto list = std::make_unique<VehicleResourceData>();
    for (int i = 0; i < 4; ++i) {
      VehicleResourceVO vehicle;
      vehicle._resourceName = "Vehicle" + std::to_string(i);
      vehicle._resourcePrice = 1000 * i;
      vehicle._isPredefined = i == 0;
      list->_vehicleConfigs.push_back(vehicle);
    }
    // Marks vehicle 2 as bought. This must come before the list is moved into the database on the
    // next line, which leaves the local pointer empty.
    resources->SaveResource(list->_vehicleConfigs[2].ResourceKey(), 1);
    vehicles = engine::AssetDatabase::AddConfig("carousel_test_vehicles", std::move(list));
    engine::AssetDatabase::RegisterTemplate("CarouselTestCard", [](engine::GameObject& root) {
      root.AddComponent<VehicleOnUI>();
    });

    world().System<engine::UISystem>();
    canvas = engine::UIFactory::CreateCanvas("Canvas")->transform();
    MakeCarousel();
  }

  // Builds a fresh view and carousel and points the fixture's fields at them. It can run a second
  // time in a test to repeat the opening with a different stored vehicle.
  void MakeCarousel() {
    engine::Image* viewport = engine::UIFactory::CreateImage("View", canvas, {0.2f, 0.2f, 0.2f, 1.f}, {960.f, 300.f});
    engine::GameObject* root = viewport->gameObject();
    // Off until the view and the carousel know each other, the content and the vehicles. The
    // frames at the end then let cards and layout settle.
    root->SetActive(false);
    view = root->AddComponent<SnapScrollViewScript>();
    view->content = engine::UIFactory::CreateRect("Content", root->transform(), {960.f, 300.f});
    view->scrollAxis = ScrollAxis::Horizontal;
    carousel = root->AddComponent<VehicleUIController>();
    carousel->_vehicleResourceData = vehicles;
    carousel->vehicleCardTemplate = engine::AssetDatabase::GetTemplate("CarouselTestCard")->GetComponent<VehicleOnUI>();
    carousel->snapScrollViewScript = view;
    root->SetActive(true);
    Frames(3);
  }
  ~VehicleCarouselTest() override { engine::Screen::Reset(); }

  NorvaneResourceManager* resources = nullptr;
  VehicleResourceData* vehicles = nullptr;
  SnapScrollViewScript* view = nullptr;
  VehicleUIController* carousel = nullptr;
  engine::Transform* canvas = nullptr;
};

TEST_F(VehicleCarouselTest, TheCardsAreMadeOnceAndFilledInVehicleOrder) {
  ASSERT_EQ(carousel->VehicleCards().size(), 4u);
  EXPECT_EQ(view->numPoints, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(carousel->VehicleCards()[static_cast<std::size_t>(i)]->VehicleIndex(), i);
    EXPECT_EQ(carousel->VehicleCards()[static_cast<std::size_t>(i)]->VehicleConfig()._resourceName,
              "Vehicle" + std::to_string(i));
  }
  // 2400 less three gaps' worth of 160 gives 1920.
  EXPECT_FLOAT_EQ(carousel->ContentWidth(), 960.f * 2.5f - (320.f - 160.f) * 3.f);
}

TEST_F(VehicleCarouselTest, SnappingSelectsOnlyOwnedVehicles) {
  struct Case {
    int snapped;
    int currentAfter;
  };
  // The cases build on one another: 2 is owned and gets selected, 1 and 3 are not and leave 2 in
  // place, and 0 is owned again.
  for (const Case c : {Case{2, 2}, Case{1, 2}, Case{3, 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.snapped);
    view->OnSnap.Invoke(c.snapped);
    EXPECT_EQ(flow->currentPlayer, c.currentAfter);
    EXPECT_EQ(Stored("vehicle_index"), c.currentAfter);
  }
}

TEST_F(VehicleCarouselTest, TheStepButtonsMoveFromWhereTheViewStandsAfterASwipe) {
  // From card 0 the steps reach 1, 2 and 3, and the last two do nothing. Vehicles 1 and 3 are not
  // owned, so the selection stays at 2.
  for (int i = 0; i < 5; ++i) carousel->IncreaseCarIndex();  // past the end: stops on the last card
  EXPECT_EQ(carousel->CurrentIndex(), 3);
  EXPECT_EQ(view->TargetIndex(), 3);
  EXPECT_EQ(flow->currentPlayer, 2);  // the last owned card passed on the way

  view->SetTargetIndex(0);  // the player swipes back to the first card
  // Gives the scroll time to arrive. The next step must count from card 0, giving 1, and not from
  // card 3, where the buttons had left off.
  Seconds(2.0);
  carousel->IncreaseCarIndex();
  EXPECT_EQ(view->TargetIndex(), 1);
  EXPECT_EQ(carousel->CurrentIndex(), 1);
  carousel->DecreaseCarIndex();
  carousel->DecreaseCarIndex();  // already on the first card: nothing
  EXPECT_EQ(view->TargetIndex(), 0);
  EXPECT_EQ(flow->currentPlayer, 0);
}

TEST_F(VehicleCarouselTest, AStoredVehicleIndexPastTheListBecomesTheLastVehicle) {
  // The first carousel is switched off so that it does not answer events beside the second one.
  carousel->gameObject()->SetActive(false);
  flow->currentPlayer = 9;  // "vehicle_index" of a longer list
  MakeCarousel();
  // The index is clamped without regard to ownership: vehicle 3 is not owned and still becomes the
  // current one.
  EXPECT_EQ(flow->currentPlayer, 3);
  EXPECT_EQ(carousel->CurrentIndex(), 3);
  EXPECT_EQ(view->TargetIndex(), 3);
  carousel->IncreaseCarIndex();
  EXPECT_EQ(view->TargetIndex(), 3) << "no step past the end";
}

TEST_F(VehicleCarouselTest, TheSelectionPositionFollowsTheScrollView) {
  view->SetTargetIndex(3);
  Seconds(3.0);
  // The position is measured in cards, so resting on card 3 reads 3. The way back to 1 shows that
  // it follows in both directions.
  EXPECT_NEAR(flow->currentPlayerSelectionPos, 3.f, 1e-3f);
  view->SetTargetIndex(1);
  Seconds(3.0);
  EXPECT_NEAR(flow->currentPlayerSelectionPos, 1.f, 1e-3f);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag
