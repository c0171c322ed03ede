/*
 * Checks how a camera manager passes run events on to the camera rig: a start sets the animator's
 * state to Game and an end sets it to Start, while a failure changes neither state nor zoom. The
 * hub is made first, then the rig, and the manager last, because it uses both. Only one manager
 * may stay, and a later one has to leave no listeners on the hub.
 */
#include "game/flow/CameraManager.h"

#include <gtest/gtest.h>

#include "tests/framework/camera/CameraRigFixture.h"
#include "game/flow/CragController.h"

namespace crag {
namespace {

class CameraManagerTest : public testing::CameraRigFixture {
 protected:
  void SetUp() override {
    hub = world().CreateGameObject("CragController")->AddComponent<CragController>();
    MakeRig();
    manager = MakeManager("CameraManager");
  }
  CameraManager* MakeManager(const char* name) {
    engine::GameObject* go = world().CreateGameObject(name);
    // Inactive until the camera is assigned, so the manager does not wake without it.
    go->SetActive(false);
    auto* made = go->AddComponent<CameraManager>();
    made->_gameDefaultCam = gameCamera;
    go->SetActive(true);
    return made;
  }
  [[nodiscard]] int State() const { return animator->GetInteger("CameraState"); }

  CragController* hub = nullptr;
  CameraManager* manager = nullptr;
};

TEST_F(CameraManagerTest, TheGameCameraFollowsAndLooksAtTheSpawnedVehicle) {
  engine::GameObject* vehicle = world().CreateGameObject("Vehicle");
  manager->SetGameCameraTargets(vehicle->transform());
  EXPECT_EQ(gameCamera->follow.get(), vehicle->transform());
  EXPECT_EQ(gameCamera->lookAt.get(), vehicle->transform());
  EXPECT_EQ(CameraManager::Instance(), manager);
}

TEST_F(CameraManagerTest, RunStartsAndEndsReachTheGameCameraAndFailsDoNot) {
  hub->StartGame();
  EXPECT_EQ(State(), static_cast<int>(CameraState::Game));
  controller->extraZoom = 1.2f;  // a nitro still burning when the run fails
  hub->FailGame(FailCause::DriverDown);
  EXPECT_EQ(State(), static_cast<int>(CameraState::Game));
  EXPECT_FLOAT_EQ(controller->extraZoom, 1.2f);
  hub->RestartGame();  // one start: the zoom is back to normal
  EXPECT_EQ(State(), static_cast<int>(CameraState::Game));
  EXPECT_FLOAT_EQ(controller->extraZoom, 1.f);
  hub->EndGame();
  EXPECT_EQ(State(), static_cast<int>(CameraState::Start));
}

TEST_F(CameraManagerTest, ALaterManagerRemovesItselfWithItsListeners) {
  engine::GameObject* second = MakeManager("Second")->gameObject();
  // The removal is checked a frame later, which gives it time to take effect.
  Frames(1);
  // Only the component goes; the object that carried it is still there to be asked.
  EXPECT_EQ(second->GetComponent<CameraManager>(), nullptr);
  EXPECT_EQ(CameraManager::Instance(), manager);
  // One listener is the first manager's own. Two would mean that the removed one is still
  // subscribed.
  EXPECT_EQ(hub->OnGameStart.ListenerCount(), 1u);
  EXPECT_EQ(hub->OnGameEnd.ListenerCount(), 1u);
}

}  // namespace
}  // namespace crag
