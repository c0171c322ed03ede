#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "menus/garage/GarageEventHelper.h"
#include "menus/garage/GarageObjectHelper.h"
#include "tests/game/flow/ScreenFlowFixture.h"

namespace crag {
namespace {

using engine::Vector3;

// A showroom of `count` models registered by hand; without a camera the row starts at the origin, so model i
// stands at (15 i, 0, 0) and the camera goal needs no offset.
class GarageObjectHelperTest : public testing::ScreenFlowFixture {
 protected:
  GarageObjectHelperTest() {
    MakeScreenFlow();
    engine::GameObject* root = world().CreateGameObject("Showroom");
    root->SetActive(false);
    helper = root->AddComponent<GarageObjectHelper>();
    helper->camTarget = world().CreateGameObject("CamTarget")->transform();
    helper->lookTarget = world().CreateGameObject("LookTarget")->transform();
    helper->camTarget->SetPosition({0.f, 4.f, -20.f});
    helper->lookTarget->SetPosition({0.f, 2.f, 0.f});  // lookOffset (0, -2, 20)
    root->SetActive(true);
    log().Clear();
  }

  std::shared_ptr<GarageCarVO> MakeCar(int index) {
    auto car = std::make_shared<GarageCarVO>();
    car->index = index;
    car->spotObject = world().CreateGameObject("Spot" + std::to_string(index));
    materials.push_back(std::make_shared<engine::Material>());
    car->material = materials.back().get();
    return car;
  }
  void Register(int count, const std::vector<int>& order) {
    for (int index : order) {
      cars.resize(static_cast<std::size_t>(std::max<int>(static_cast<int>(cars.size()), index + 1)));
      if (!cars[static_cast<std::size_t>(index)]) cars[static_cast<std::size_t>(index)] = MakeCar(index);
      helper->GetModelPosition(count, cars[static_cast<std::size_t>(index)]);
    }
  }
  bool SpotShown(int index) const { return cars[static_cast<std::size_t>(index)]->spotObject->activeSelf(); }
  float Light(int index) const {
    return cars[static_cast<std::size_t>(index)]->material->GetFloat(GarageObjectHelper::GarageLightAmount, -1.f);
  }

  GarageObjectHelper* helper = nullptr;
  std::vector<std::shared_ptr<GarageCarVO>> cars;
  std::vector<std::shared_ptr<engine::Material>> materials;
};

TEST_F(GarageObjectHelperTest, TheCameraGoalFollowsTheCarouselBetweenNeighbouringModels) {
  Register(4, {2, 0, 3, 1});
  Frames(1);
  ASSERT_TRUE(helper->ModelsSorted());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(helper->GarageCars()[static_cast<std::size_t>(i)]->index, i);
  struct Case {
    float position;
    int selected;
    float goalX;
  };
  const Case cases[] = {{0.f, 0, 0.f}, {1.5f, 2, 22.5f}, {2.5f, 2, 37.5f}, {3.f, 3, 45.f}, {9.f, 3, 45.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    flow->currentPlayerSelectionPos = c.position;
    Frames(1);
    EXPECT_EQ(helper->SelectedModelIndex(), c.selected);
    EXPECT_FLOAT_EQ(helper->CamTargetGoal().x, c.goalX);
    EXPECT_FLOAT_EQ(helper->LookTargetGoal().z, 20.f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SpotShown(i), i == c.selected);
  }
  // The camera target glides towards its goal in x and z and never changes height.
  Seconds(3.0);
  EXPECT_NEAR(helper->camTarget->position().x, 45.f, 0.01f);
  EXPECT_FLOAT_EQ(helper->camTarget->position().y, 4.f);
  EXPECT_NEAR(helper->lookTarget->position().x, 45.f, 0.01f);
}

TEST_F(GarageObjectHelperTest, NothingMovesUntilEveryModelHasRegisteredAndReRegistrationKeepsOnePlace) {
  Register(3, {0, 1});
  flow->currentPlayerSelectionPos = 1.f;
  Seconds(1.0);
  EXPECT_FALSE(helper->ModelsSorted());
  EXPECT_FLOAT_EQ(helper->camTarget->position().x, 0.f);

  // Model 1 is switched off and on again before the last one comes: still two models, one per index.
  Register(3, {1});
  EXPECT_EQ(helper->GarageCars().size(), 2u);
  Register(3, {2});
  Register(3, {2, 0});
  EXPECT_EQ(helper->GarageCars().size(), 3u);
  Frames(1);
  ASSERT_TRUE(helper->ModelsSorted());
  EXPECT_EQ(helper->ExpectedModelCount(), 3);
  EXPECT_EQ(helper->SelectedModelIndex(), 1);
  EXPECT_FLOAT_EQ(helper->CamTargetGoal().x, 15.f);
  EXPECT_FLOAT_EQ(cars[1]->position.x, 15.f);
}

TEST_F(GarageObjectHelperTest, TheCloseUpOpensOnceAndReturnsToTheSavedGoal) {
  Register(4, {0, 1, 2, 3});
  flow->currentPlayer = 0;
  flow->currentPlayerSelectionPos = 2.f;
  Frames(1);
  const Vector3 browsingGoal = helper->CamTargetGoal();

  helper->SetGarageTarget();  // in the browsing view: nothing
  EXPECT_FALSE(helper->SavedCamTargetGoal());

  helper->SetPurchaseTarget();
  EXPECT_TRUE(helper->InDetailView());
  EXPECT_FALSE(helper->FollowSelection());
  EXPECT_FLOAT_EQ(helper->CamTargetGoal().x, 30.f + 7.f);
  EXPECT_FLOAT_EQ(helper->LookTargetGoal().x, 30.f + 7.5f);
  flow->currentPlayerSelectionPos = 3.f;  // the close-up no longer follows the carousel
  Frames(1);
  helper->SetPurchaseTarget();  // a second request keeps the first saved goal
  helper->SetUpgradeTarget();
  EXPECT_EQ(*helper->SavedCamTargetGoal(), browsingGoal);

  helper->SetGarageTarget();
  EXPECT_FALSE(helper->InDetailView());
  EXPECT_TRUE(helper->FollowSelection());
  EXPECT_EQ(helper->CamTargetGoal(), browsingGoal);
  EXPECT_EQ(helper->LookTargetGoal(), browsingGoal + Vector3(0.f, -2.f, 20.f));
}

TEST_F(GarageObjectHelperTest, TheUpgradeCloseUpShowsTheCurrentVehicleEvenWhenItsStoredIndexIsOutOfRange) {
  Register(4, {0, 1, 2, 3});
  flow->currentPlayerSelectionPos = 1.f;
  Frames(1);
  struct Case {
    int currentPlayer;
    int framed;
  };
  for (const Case c : {Case{3, 3}, Case{7, 3}, Case{-2, 0}}) {
    SCOPED_TRACE(c.currentPlayer);
    flow->currentPlayer = c.currentPlayer;
    helper->SetUpgradeTarget();
    EXPECT_TRUE(SpotShown(c.framed));
    EXPECT_FALSE(SpotShown(1));
    EXPECT_FLOAT_EQ(helper->CamTargetGoal().x, 15.f * static_cast<float>(c.framed) + 7.f);
    helper->SetGarageTarget();  // back on the carousel's vehicle
    EXPECT_TRUE(SpotShown(1));
    EXPECT_FALSE(SpotShown(c.framed));
  }
}

TEST_F(GarageObjectHelperTest, TheSelectedModelsLightRampsInAndAnUpgradeShines) {
  Register(2, {0, 1});
  Frames(1);
  EXPECT_FLOAT_EQ(cars[0]->material->GetFloat(GarageObjectHelper::ShineCurve, -1.f), 0.f);
  Seconds(0.25);
  EXPECT_LE(Light(0), 0.f);  // still waiting out its delay
  Seconds(0.4);
  EXPECT_GE(Light(0), 1.f);

  flow->currentPlayerSelectionPos = 1.f;
  Frames(1);
  EXPECT_FLOAT_EQ(Light(0), 0.f);  // the model left behind goes dark

  GarageEventHelper::CarUpgraded().Invoke();
  Frames(2);
  EXPECT_GT(cars[1]->material->GetFloat(GarageObjectHelper::ShineCurve), 0.3f);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(cars[1]->material->GetFloat(GarageObjectHelper::ShineCurve, -1.f), 0.f);
}

TEST_F(GarageObjectHelperTest, TheGarageRoomHidesDuringARun) {
  engine::GameObject* room = world().CreateGameObject("Room");
  helper->garageObject = room;
  hub->OnGameStart.Invoke();
  EXPECT_FALSE(room->activeSelf());
  hub->OnGameEnd.Invoke();
  EXPECT_TRUE(room->activeSelf());
}

// After a run the models register again (the room is shown again) while the main camera still stands where the
// run left it: the row must not be measured anew from there.
TEST_F(GarageObjectHelperTest, AModelRegisteringAgainAfterTheCameraMovedKeepsItsPlace) {
  engine::GameObject* cameraObject = world().CreateGameObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>()->SetFieldOfView(35.f);
  cameraObject->transform()->SetPosition({0.f, 5.f, -24.f});
  Register(2, {0, 1});
  const Vector3 first = cars[1]->position;
  EXPECT_NEAR(first.x, 15.f, 1e-3f);
  EXPECT_NEAR(first.z, 0.f, 1e-3f);

  cameraObject->transform()->SetPosition({13.f, 3.5f, 40.f});
  cameraObject->transform()->SetEulerAngles({0.f, -90.f, 0.f});
  Register(2, {1});
  EXPECT_LT((cars[1]->position - first).magnitude(), 1e-4f);
  EXPECT_EQ(helper->GarageCars().size(), 2u);
}

// A run hides the room: meanwhile the showroom neither follows the carousel nor lights a spot.
TEST_F(GarageObjectHelperTest, NothingFollowsTheCarouselWhileTheRoomIsHidden) {
  engine::GameObject* room = world().CreateGameObject("Room");
  helper->garageObject = room;
  Register(3, {0, 1, 2});
  Frames(1);
  hub->OnGameStart.Invoke();
  flow->currentPlayerSelectionPos = 2.f;
  Seconds(1.0);
  EXPECT_EQ(helper->SelectedModelIndex(), 0);
  EXPECT_FALSE(SpotShown(2));
  EXPECT_FLOAT_EQ(helper->camTarget->position().x, 0.f);

  hub->OnGameEnd.Invoke();
  Frames(1);
  EXPECT_EQ(helper->SelectedModelIndex(), 2);
  EXPECT_TRUE(SpotShown(2));
}

// One vehicle: every carousel position stands on it, and the goals stay numbers.
TEST_F(GarageObjectHelperTest, OneVehicleIsAlwaysTheSelectedOne) {
  Register(1, {0});
  for (const float position : {0.f, 0.7f, 3.5f, -1.f}) {
    SCOPED_TRACE(position);
    flow->currentPlayerSelectionPos = position;
    Frames(1);
    EXPECT_EQ(helper->SelectedModelIndex(), 0);
    EXPECT_TRUE(std::isfinite(helper->CamTargetGoal().x));
    EXPECT_FLOAT_EQ(helper->CamTargetGoal().x, 0.f);
    EXPECT_TRUE(SpotShown(0));
  }
}

}  // namespace
}  // namespace crag
