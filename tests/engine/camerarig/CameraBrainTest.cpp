/*
 * Puts a CameraBrain on a real camera, gives it virtual cameras to choose from, runs frames and
 * checks which one is live and what reaches the real camera. Tests steer the choice through
 * priority, enabling or an animator parameter, and then step time, because the brain chooses and
 * blends while frames run. The frame counts rest on 60 frames per second. Unless a test replaces
 * it, the fixture's one-second ease-in-out blend governs each switch after the first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/camerarig/CameraBrain.h"
#include "engine/camerarig/StateDrivenCamera.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

// The pointers are borrowed: the world creates the objects, and nothing here frees them.
class CameraBrainTest : public crag::testing::EngineTest {
 protected:
  CameraBrainTest() {
    GameObject* go = world().CreateGameObject("Main Camera");
    camera = go->AddComponent<Camera>();
    brain = go->AddComponent<CameraBrain>();
    brain->defaultBlend = {BlendStyle::EaseInOut, 1.0f};
  }
  // The camera's name is its game object's name, which custom blends match on. Creation order
  // matters too, since it settles ties between equal priorities. With a parent given, the position
  // is still a world position.
  VirtualCamera* MakeVcam(const char* name, Vector3 position, int priority, float fov = 60.0f,
                          Transform* parent = nullptr) {
    GameObject* go = world().CreateGameObject(name, parent);
    go->transform()->SetPosition(position);
    auto* vcam = go->AddComponent<VirtualCamera>();
    vcam->priority = priority;
    vcam->lens.fieldOfView = fov;
    return vcam;
  }
  [[nodiscard]] Vector3 CameraPosition() const { return camera->transform()->position(); }

  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, BlendsFromOneCameraToAnotherOverItsBlendTime) {
  VirtualCamera* a = MakeVcam("A", Vector3(0, 0, 0), 10, 40.0f);
  VirtualCamera* b = MakeVcam("B", Vector3(10, 0, 0), 5, 60.0f);
  // Records each activation as an incoming and outgoing pair.
  std::vector<std::pair<VirtualCameraBase*, VirtualCameraBase*>> activations;
  Subscription sub = brain->cameraActivatedEvent.Subscribe(
      [&](VirtualCameraBase* in, VirtualCameraBase* out) { activations.emplace_back(in, out); });
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  EXPECT_EQ(CameraPosition(), Vector3(0, 0, 0));  // the first camera cuts
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);

  b->priority = 20;
  Frames(1);  // the blend starts and takes its first step
  EXPECT_TRUE(brain->IsBlending());
  float last = CameraPosition().x;
  // With the frame above this makes 30 steps. An ease-in-out curve is symmetric, so at half time
  // it is also halfway in value: x is 5 and the field of view (40 + 60) / 2 = 50. Checking each
  // step for growth rules out a blend that stalls or runs back.
  for (int i = 0; i < 29; ++i) {  // to 0.5 s into the blend
    Frames(1);
    EXPECT_GT(CameraPosition().x, last);
    last = CameraPosition().x;
  }
  EXPECT_NEAR(brain->BlendProgress(), 0.5f, 0.02f);
  EXPECT_NEAR(CameraPosition().x, 5.0f, 0.2f);
  EXPECT_NEAR(camera->fieldOfView(), 50.0f, 0.5f);
  // Brings the total to 1.1 s, past the one-second blend. From then on the result must equal B
  // exactly, with no remainder of A mixed in.
  Seconds(0.6);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(CameraPosition(), Vector3(10, 0, 0));
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
  // One activation for the first camera and one for the switch; the end of the blend adds none.
  ASSERT_EQ(activations.size(), 2u);
  EXPECT_EQ(activations[1], std::make_pair(static_cast<VirtualCameraBase*>(b), static_cast<VirtualCameraBase*>(a)));
}

TEST_F(CameraBrainTest, CustomCutBlendSwitchesAtOnce) {
  MakeVcam("Garage", Vector3(0, 0, 0), 10);
  VirtualCamera* game = MakeVcam("Game", Vector3(0, 5, 0), 1);
  // From "Garage" to any camera, cut. This entry has to win over the one-second default, which
  // would still be near the start after a single frame.
  brain->customBlends.blends.push_back(
      {"Garage", std::string(CameraBlendSettings::kAnyCamera), {BlendStyle::Cut, 0.0f}});
  Frames(1);
  game->priority = 50;
  Frames(1);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(CameraPosition(), Vector3(0, 5, 0));
}

TEST_F(CameraBrainTest, EqualPrioritiesGoToTheLatestEnabledAndDisablingFallsBack) {
  VirtualCamera* a = MakeVcam("A", Vector3(0, 0, 0), 10);
  VirtualCamera* b = MakeVcam("B", Vector3(4, 0, 0), 10);
  // A cut makes the position after one frame a direct sign of which camera is live.
  brain->defaultBlend = {BlendStyle::Cut, 0.0f};
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  // Going off and on again with no frame between must still count as the latest enabling, which
  // moves A ahead of B.
  a->SetEnabled(false);
  a->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  // Deactivating the object takes the camera out of the choice just as disabling the component
  // does.
  a->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  EXPECT_EQ(CameraPosition(), Vector3(4, 0, 0));
}

// The second blend has to start from the mixed picture near (5, 0, 0), not from A or B, each about
// 5 units away. C is about 11.2 units from there, so even a linear blend would move only 11.2 / 60
// = 0.19 in the first frame, under the 0.2 allowed.
TEST_F(CameraBrainTest, SwitchDuringABlendStartsFromThePictureOfThatMoment) {
  MakeVcam("A", Vector3(0, 0, 0), 10);
  VirtualCamera* b = MakeVcam("B", Vector3(10, 0, 0), 1);
  VirtualCamera* c = MakeVcam("C", Vector3(0, 10, 0), 1);
  Frames(1);
  b->priority = 20;
  Seconds(0.5);
  const Vector3 mid = CameraPosition();
  c->priority = 30;
  Frames(1);
  EXPECT_LT(Vector3::Distance(CameraPosition(), mid), 0.2f);  // no jump
  Seconds(1.1);
  EXPECT_EQ(CameraPosition(), Vector3(0, 10, 0));
}

TEST_F(CameraBrainTest, BlendWaitsAtTimeScaleZeroUnlessTheBrainIgnoresIt) {
  MakeVcam("A", Vector3(0, 0, 0), 10);
  VirtualCamera* b = MakeVcam("B", Vector3(10, 0, 0), 1);
  Frames(1);
  // Set before the priority changes, so the blend begins with time already stopped and has to stay
  // at its starting point.
  Time::SetTimeScale(0.0f);
  b->priority = 20;
  Seconds(0.5);
  EXPECT_FLOAT_EQ(CameraPosition().x, 0.0f);
  // The time scale is still 0, so from here only unscaled time can carry the blend to its end.
  brain->ignoreTimeScale = true;
  Seconds(1.1);
  EXPECT_FLOAT_EQ(CameraPosition().x, 10.0f);
}

TEST_F(CameraBrainTest, StateDrivenCameraPicksTheChildOfTheAnimatorState) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("CameraState", AnimatorParameterType::Int);
  const int start = controller->AddState("Start");
  const int game = controller->AddState("Game");
  // These transitions leave from any state, so the parameter's value alone decides the state: 0
  // for Start, 1 for Game.
  controller->AddAnyStateTransition(start).When("CameraState", ConditionMode::Equals, 0);
  controller->AddAnyStateTransition(game).When("CameraState", ConditionMode::Equals, 1);

  GameObject* rigObject = world().CreateGameObject("CameraRig");
  auto* animator = rigObject->AddComponent<Animator>();
  animator->SetController(controller);
  auto* rig = rigObject->AddComponent<StateDrivenCamera>();
  rig->animatedTarget = animator;
  rig->defaultBlend = {BlendStyle::Linear, 0.5f};
  // Parenting the cameras under the rig makes them its children. Their priority of 10 must then
  // not count in the brain's own choice.
  VirtualCamera* startCam = MakeVcam("StartCam", Vector3(0, 2, -5), 10, 60.0f, rigObject->transform());
  VirtualCamera* gameCam = MakeVcam("GameCam", Vector3(20, 2, -5), 10, 35.0f, rigObject->transform());
  rig->AddInstruction("Start", startCam);
  rig->AddInstruction("Game", gameCam);
  ASSERT_EQ(rig->ChildCameras().size(), 2u);
  EXPECT_EQ(rig->ChildCameras()[1], gameCam);

  Frames(2);
  EXPECT_EQ(brain->ActiveVirtualCamera(), rig);  // the children are not top-level
  EXPECT_EQ(rig->LiveChild(), startCam);
  EXPECT_EQ(CameraPosition(), Vector3(0, 2, -5));

  animator->SetInteger("CameraState", 1);
  // One frame is enough for the parameter to change the state, the rig to pick the other child and
  // its blend to begin.
  Frames(1);
  EXPECT_EQ(rig->LiveChild(), gameCam);
  EXPECT_TRUE(rig->IsBlending());
  Frames(14);  // 15 frames: half of the 0.5 s linear blend
  // The rig's own 0.5 s blend applies here, not the brain's one second: 15 of 30 frames over 20
  // units gives x = 10.
  EXPECT_NEAR(CameraPosition().x, 10.0f, 0.01f);
  Seconds(0.3);
  EXPECT_EQ(CameraPosition(), Vector3(20, 2, -5));
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 35.0f);
  (void)start;
  (void)game;
}

// The brain runs but has nothing to choose, so it must not write a default placement or lens over
// the values set here.
TEST_F(CameraBrainTest, NoLiveCameraLeavesTheRealCameraAlone) {
  camera->transform()->SetPosition(Vector3(1, 2, 3));
  camera->SetFieldOfView(45.0f);
  Frames(3);
  EXPECT_EQ(CameraPosition(), Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 45.0f);
}

}  // namespace
}  // namespace engine
