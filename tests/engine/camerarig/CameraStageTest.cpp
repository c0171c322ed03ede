/*
 * Runs a virtual camera through its stages, framing, aiming and noise, and checks the result on
 * the real camera that a CameraBrain drives. Framing is judged by projecting the target back
 * through the real camera, so lens, placement and projection must agree. The fixture switches
 * damping off so that placements are exact after a frame or two; tests about lag turn it on for
 * the x axis. Most tests run frames first to settle the camera, then change one thing and compare.
 */
#include <gtest/gtest.h>

#include "engine/camerarig/CameraBrain.h"
#include "engine/camerarig/FramingTransposer.h"
#include "engine/camerarig/HardLookAt.h"
#include "engine/camerarig/NoisePerlin.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

// The brain is not kept, since it only has to run and carry the virtual camera's result over to
// the real one.
class CameraStageTest : public crag::testing::EngineTest {
 protected:
  CameraStageTest() {
    GameObject* cam = world().CreateGameObject("Main Camera");
    camera = cam->AddComponent<Camera>();
    cam->AddComponent<CameraBrain>();
    target = world().CreateGameObject("Car")->transform();
    target->SetPosition(Vector3(3, 2, 20));
    GameObject* go = world().CreateGameObject("GameCam");
    vcam = go->AddComponent<VirtualCamera>();
    vcam->follow = target;
    vcam->lens.fieldOfView = 35.0f;
    framing = go->AddComponent<FramingTransposer>();
    framing->xDamping = framing->yDamping = framing->zDamping = 0.0f;
  }
  // Where the target shows on the real camera: viewport x, y and depth.
  [[nodiscard]] Vector3 TargetOnScreen() const { return camera->WorldToViewportPoint(target->position()); }

  Camera* camera = nullptr;
  Transform* target = nullptr;
  VirtualCamera* vcam = nullptr;
  FramingTransposer* framing = nullptr;
};

// Screen values are viewport fractions with 0.5 at the centre. The distance is depth along the
// view, which is what WorldToViewportPoint returns as z.
struct FramingCase {
  float screenX;
  float screenY;
  float distance;
};

// Joins the fixture with the parameter, so each case runs in a freshly built scene.
class Framing : public CameraStageTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(Framing, PutsTheTargetAtItsScreenPointAndDistance) {
  framing->screenX = GetParam().screenX;
  framing->screenY = GetParam().screenY;
  framing->cameraDistance = GetParam().distance;
  Frames(2);
  const Vector3 onScreen = TargetOnScreen();
  EXPECT_NEAR(onScreen.x, GetParam().screenX, 1e-3f);
  EXPECT_NEAR(onScreen.y, GetParam().screenY, 1e-3f);
  EXPECT_NEAR(onScreen.z, GetParam().distance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Points, Framing,
                         ::testing::Values(FramingCase{0.5f, 0.5f, 10.0f}, FramingCase{0.7f, 0.5f, 10.0f},
                                           FramingCase{0.35f, 0.62f, 25.0f}, FramingCase{0.5f, 0.3f, 4.0f}));

TEST_F(CameraStageTest, DampingClosesTheGapOverItsTime) {
  framing->xDamping = 1.0f;
  // Lets the first placement finish, so that startX does not include the jump to the target.
  Frames(2);
  const float startX = camera->transform()->position().x;
  target->SetPosition(target->position() + Vector3(5, 0, 0));
  Seconds(0.1);
  const float moved = camera->transform()->position().x - startX;
  // The bounds rule out both a camera that stays put and one that snaps the full 5 units.
  EXPECT_GT(moved, 0.5f);
  EXPECT_LT(moved, 3.5f);
  Seconds(1.0);
  // After 1.1 s in all, with a damping of 1, at most 0.06 of the 5 units may remain, about 1.2%.
  EXPECT_NEAR(camera->transform()->position().x - startX, 5.0f, 0.06f);
}

TEST_F(CameraStageTest, DeadZoneLetsTheTargetDriftWithoutMovingTheCamera) {
  framing->deadZoneWidth = 0.2f;
  Frames(2);
  const Vector3 before = camera->transform()->position();
  target->SetPosition(target->position() + Vector3(0.5f, 0, 0));  // well inside 10% of the half width
  Frames(3);
  // Exact equality, since a target inside the zone must cause no movement at all, not merely
  // little.
  EXPECT_EQ(camera->transform()->position(), before);
  target->SetPosition(target->position() + Vector3(10, 0, 0));
  Frames(2);
  // The zone is 0.2 wide around 0.5, so its right edge is at 0.6. The camera moves just far enough
  // to bring the target there and does not centre it again.
  EXPECT_NEAR(TargetOnScreen().x, 0.5f + 0.2f * 0.5f, 1e-3f);  // held at the zone's edge
}

// Frames still run at time scale 0, but each covers no game time, so damping must close none of
// the gap.
TEST_F(CameraStageTest, PausedTimeFreezesDampedFollowing) {
  framing->xDamping = 0.5f;
  Frames(2);
  const Vector3 before = camera->transform()->position();
  Time::SetTimeScale(0.0f);
  target->SetPosition(target->position() + Vector3(5, 0, 0));
  Frames(10);
  EXPECT_EQ(camera->transform()->position(), before);
}

TEST_F(CameraStageTest, LookAtTurnsTheCameraToItsTarget) {
  vcam->gameObject()->AddComponent<HardLookAt>();
  vcam->lookAt = target;
  // Without a follow target the framing stage has nothing to place, so the camera stays at the
  // position set below and only turns.
  vcam->follow = nullptr;
  vcam->transform()->SetPosition(Vector3(0, 10, 0));
  Frames(1);
  const Vector3 toTarget = (target->position() - camera->transform()->position()).normalized();
  EXPECT_NEAR(Vector3::Angle(camera->transform()->forward(), toTarget), 0.0f, 0.01f);
}

TEST_F(CameraStageTest, NoiseShakesTheOutputByItsGainButNotTheRig) {
  auto* noise = vcam->gameObject()->AddComponent<NoisePerlin>();
  // At zero gain the output is the bare placement, which gives the reference point for the shake.
  noise->amplitudeGain = 0.0f;
  Frames(2);
  const Vector3 steady = camera->transform()->position();
  noise->amplitudeGain = 2.0f;
  float farthest = 0.0f;
  // Two seconds of frames give the noise time to wander away from its starting value.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    farthest = std::max(farthest, Vector3::Distance(camera->transform()->position(), steady));
    EXPECT_EQ(vcam->transform()->position(), steady);  // the placement under the noise stays put
  }
  EXPECT_GT(farthest, 0.01f);
  // Each axis can move by at most its amplitude times the gain, so the offset is no longer than
  // the gain times the amplitude vector's length. The small extra covers rounding.
  EXPECT_LE(farthest, 2.0f * noise->profile.positionAmplitude.magnitude() + 1e-4f);
  noise->amplitudeGain = 0.0f;
  Frames(1);
  // An exact return shows that the shake is added to each frame's output and never builds up in
  // the rig.
  EXPECT_EQ(camera->transform()->position(), steady);
}

TEST_F(CameraStageTest, LostFollowTargetKeepsTheLastPlacement) {
  Frames(2);
  const Vector3 before = camera->transform()->position();
  // The virtual camera's follow is left as it was, so it has to notice the loss by itself. The
  // check reads only the camera, because target may no longer be used.
  Destroy(target->gameObject());
  Frames(3);
  EXPECT_EQ(camera->transform()->position(), before);
}

}  // namespace
}  // namespace engine
