/*
 * Checks the controller through its effects on the rig: the animator parameter, the live child,
 * the framing values, the lens and the noise gain. OnGameStart comes first in most tests because
 * it is the step that finds the game camera, its framing and its noise; before it a shake has
 * nothing to act on. Config changes arrive through the asset's PropertyChanged event and need no
 * frame, while the framing is recomputed with each frame and the rig's live child follows the
 * animator.
 */
#include "framework/camera/NorvaneCameraController.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "tests/framework/camera/CameraRigFixture.h"

namespace crag {
namespace {

class NorvaneCameraControllerTest : public testing::CameraRigFixture {
 protected:
  void SetUp() override { MakeRig(); }
};

TEST_F(NorvaneCameraControllerTest, TheGameStateTakesTheSecondChildCameraAndAppliesTheDesignerValues) {
  EXPECT_EQ(controller->GameVirtualCamera(), nullptr);  // nothing framed in the garage
  controller->OnGameStart();
  EXPECT_EQ(animator->GetInteger("CameraState"), static_cast<int>(CameraState::Game));
  EXPECT_EQ(controller->GameVirtualCamera(), gameCamera);
  EXPECT_EQ(controller->Framing(), framing);
  EXPECT_EQ(controller->Noise(), noise);
  EXPECT_FLOAT_EQ(gameCamera->lens.fieldOfView, 40.f);
  const engine::Vector3 euler = rig->transform()->localEulerAngles();
  // Euler angles are reported from 0 to 360 degrees, which turns the negative yaw into 270.
  EXPECT_NEAR(euler.y, 270.f, 1e-3f);  // yaw -90
  EXPECT_NEAR(euler.x, 0.f, 1e-3f);
  // The parameter is set at once, but the animator has to change state before the rig switches its
  // live child.
  Frames(2);
  EXPECT_EQ(rig->LiveChild(), gameCamera);

  controller->OnGameEnd();
  EXPECT_EQ(animator->GetInteger("CameraState"), static_cast<int>(CameraState::Start));
  Frames(2);
  EXPECT_EQ(rig->LiveChild(), garageCamera);
}

TEST_F(NorvaneCameraControllerTest, EveryFrameTheFramingFollowsTheLiveMultipliers) {
  // Distance is OffsetX x CamZoomMultiplier x extraZoom x zoomMultiplier: 10 x 1.5 x 1.2 x 1 = 18
  // in the second case, 10 x 1.5 x 1 x 2 = 30 in the third. screenX is OffsetZ x extraZAmount (0.3
  // x 1.5 = 0.45) and screenY is OffsetY + extraYAmount (0.4 + 0.1 = 0.5). The damping rises with
  // extraZoom but not with zoomMultiplier.
  struct Case {
    float extraZoom, extraZAmount, extraYAmount, zoomMultiplier;
    float distance, screenX, screenY, damping;
  };
  // OffsetX 10, OffsetY 0.4, OffsetZ 0.3, CamZoomMultiplier 1.5.
  const Case cases[] = {
      {1.f, 1.f, 0.f, 1.f, 15.f, 0.3f, 0.4f, 1.f},
      {1.2f, 1.f, 0.f, 1.f, 18.f, 0.3f, 0.4f, 2.4f},  // the nitro's extra zoom
      {1.f, 1.5f, 0.1f, 2.f, 30.f, 0.45f, 0.5f, 1.f},
  };
  controller->OnGameStart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extraZoom);
    controller->extraZoom = c.extraZoom;
    controller->extraZAmount = c.extraZAmount;
    controller->extraYAmount = c.extraYAmount;
    controller->zoomMultiplier = c.zoomMultiplier;
    Frames(1);
    EXPECT_NEAR(framing->cameraDistance, c.distance, 1e-4f);
    EXPECT_NEAR(framing->screenX, c.screenX, 1e-6f);
    EXPECT_NEAR(framing->screenY, c.screenY, 1e-6f);
    EXPECT_NEAR(framing->xDamping, c.damping, 1e-5f);
  }
}

TEST_F(NorvaneCameraControllerTest, TheGameCameraFramesItsTargetAtTheDesignedScreenPositionAndDistance) {
  engine::GameObject* vehicle = world().CreateGameObject("Vehicle");
  vehicle->transform()->SetPosition({0.f, 2.f, 50.f});
  gameCamera->follow = vehicle->transform();
  gameCamera->lookAt = vehicle->transform();
  controller->OnGameStart();
  Seconds(3.0);  // the horizontal damping (1 s to close 99%) has settled
  ASSERT_EQ(brain->ActiveVirtualCamera(), rig);
  // In viewport space x and y run from 0 to 1 across the picture and z is the depth in front of
  // the camera, here 10 x 1.5 = 15.
  const engine::Vector3 onScreen = camera->WorldToViewportPoint(vehicle->transform()->position());
  EXPECT_NEAR(onScreen.x, 0.3f, 1e-3f);
  EXPECT_NEAR(onScreen.y, 0.4f, 1e-3f);
  EXPECT_NEAR(onScreen.z, 15.f, 1e-3f);
  // Side view: the camera stands off the track on +x and looks across it.
  EXPECT_NEAR(camera->transform()->position().x, 15.f, 1e-3f);

  // Moved in height and along the track at once, so both screen coordinates have to be regained.
  vehicle->transform()->SetPosition({0.f, 6.f, 120.f});
  Seconds(3.0);
  EXPECT_NEAR(camera->WorldToViewportPoint(vehicle->transform()->position()).x, 0.3f, 1e-3f);
  EXPECT_NEAR(camera->WorldToViewportPoint(vehicle->transform()->position()).y, 0.4f, 1e-3f);
}

TEST_F(NorvaneCameraControllerTest, AShakeFollowsItsCurveCappedAtTheMaximumIntensityAndKeepsItsLastValue) {
  controller->OnGameStart();
  // MaxShakeIntensity 2 x intensity 0.5: the gain never leaves 0 .. 1, however far the curve goes.
  controller->ShakeCameraWithCurve(engine::AnimationCurve::Linear(0.f, 4.f, 1.f, -4.f), 1.f, 0.5f);
  EXPECT_TRUE(controller->IsShaking());
  // Starting each extreme at the opposite end means the checks pass only if the gain really
  // reaches both 1 and 0.
  float highest = 0.f;
  float lowest = 1.f;
  // Enough frames to outlast the one-second shake, which the IsShaking check after the loop relies
  // on.
  for (int i = 0; i < 70; ++i) {
    Frames(1);
    highest = std::max(highest, noise->amplitudeGain);
    lowest = std::min(lowest, noise->amplitudeGain);
  }
  EXPECT_FLOAT_EQ(highest, 1.f);
  EXPECT_FLOAT_EQ(lowest, 0.f);
  EXPECT_FALSE(controller->IsShaking());
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.f);

  controller->ShakeCameraWithCurve(engine::AnimationCurve::Constant(0.f, 1.f, 0.25f), 0.5f, 1.f);
  Seconds(1.0);
  EXPECT_FALSE(controller->IsShaking());
  // The last value is 0.25 x maximum 2 x intensity 1 = 0.5.
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.5f);  // a curve that does not end at 0 leaves its last value
}

TEST_F(NorvaneCameraControllerTest, ANewShakeRestartsFromTheBeginningOfItsCurve) {
  controller->OnGameStart();
  controller->ShakeCameraWithDefaultCurve(1.f, 1.f);  // 1 -> 0 over one second, times 2
  Seconds(0.5);
  // Halfway the curve is at 0.5, times 2 gives 1; the tolerance covers being a frame off the exact
  // middle.
  EXPECT_NEAR(noise->amplitudeGain, 1.f, 0.05f);
  controller->ShakeCameraWithDefaultCurve(1.f, 1.f);
  const float firstStep = engine::Time::deltaTime();
  // No frame has run since the call, so the shake takes its first step inside it. A step of 0.02 s
  // would give 2 x 0.98 = 1.96, whereas the old shake stood near 1.
  EXPECT_NEAR(noise->amplitudeGain, 2.f * (1.f - firstStep), 1e-4f);
}

TEST_F(NorvaneCameraControllerTest, AShakeWithoutDurationOnlyMarksAndUnmarksItself) {
  controller->OnGameStart();
  // A value set by hand shows that a zero duration writes nothing to the gain, not even a closing
  // 0.
  noise->amplitudeGain = 0.3f;
  controller->ShakeCameraWithDefaultCurve(0.f, 1.f);
  Frames(1);
  EXPECT_FALSE(controller->IsShaking());
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.3f);
}

TEST_F(NorvaneCameraControllerTest, NoShakeBeforeTheGameCameraIsKnownAndAnEndedRunStopsAShake) {
  controller->ShakeCameraWithDefaultCurve(1.f, 1.f);  // still in the garage
  EXPECT_FALSE(controller->IsShaking());
  controller->OnGameStart();
  controller->ShakeCameraWithDefaultCurve(1.f, 1.f);
  Seconds(0.3);
  controller->OnGameEnd();
  EXPECT_FALSE(controller->IsShaking());
  // At 0.3 s the gain was about 2 x 0.7 = 1.4, so ending the run has to clear it as well as stop
  // the shake.
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.f);
  controller->OnGameStart();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.f);  // the next run starts still
}

TEST_F(NorvaneCameraControllerTest, ADebugPanelChangeAppliesAtOnceAndOnlyWhileTheControllerIsEnabled) {
  controller->OnGameStart();
  config->data.SetFov(55.f);
  EXPECT_FLOAT_EQ(gameCamera->lens.fieldOfView, 55.f);
  for (int i = 0; i < 3; ++i) {
    controller->SetEnabled(false);
    controller->SetEnabled(true);
  }
  // Disabling drops the subscription and enabling makes a new one; a leak would leave up to four
  // listeners after three rounds.
  EXPECT_EQ(config->data.PropertyChanged.ListenerCount(), 1u);
  controller->SetEnabled(false);
  config->data.SetFov(30.f);
  EXPECT_FLOAT_EQ(gameCamera->lens.fieldOfView, 55.f);
  // Enabled again so that a listener exists when the object goes, and destruction itself has to
  // remove it.
  controller->SetEnabled(true);
  world().Destroy(controller->gameObject());
  Frames(1);
  EXPECT_EQ(config->data.PropertyChanged.ListenerCount(), 0u);
  config->data.SetFov(20.f);  // the asset outlives the scene: nothing must call into the destroyed controller
}

// Does not build the rig in SetUp, so the test can ask for the variant without a game camera.
class NorvaneCameraRigTest : public testing::CameraRigFixture {};

TEST_F(NorvaneCameraRigTest, ARigWithoutAGameCameraIsReportedOnceAndLeftAlone) {
  MakeRig(false);
  controller->OnGameStart();
  // The second start hits the same missing camera but must not log a second error.
  controller->OnGameStart();
  EXPECT_EQ(controller->GameVirtualCamera(), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace crag
