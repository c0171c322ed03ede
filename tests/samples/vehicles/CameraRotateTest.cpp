/*
 * Checks a camera that orbits a target, turning by itself when left idle, and a component that
 * spins its object. The camera tests build an object, inject mouse buttons and keys, step whole
 * frames and then read the pitch, yaw, idle clock and distance the camera reports. Angles taken
 * from the starting rotation can be read before the first frame, while limits and drags show only
 * after one. The static angle function is tested without a world. The spinner test also changes
 * the global time scale and sets it back at its end.
 */
#include "samples/vehicles/CameraRotate.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "samples/vehicles/ObjectRotator.h"
#include "tests/testkit/EngineTest.h"

namespace crag::samples {
namespace {

using engine::Quaternion;
using engine::Vector3;

class CameraRotateTest : public crag::testing::EngineTest {
 protected:
  // The object stays inactive until the rotation and rotateOnOff are set, so the camera's setup on
  // activation already sees them; activating first would set it up from the defaults. A second
  // call adds another camera beside the first and points the camera field at the new one.
  CameraRotate* Make(Quaternion rotation, float rotateOnOff = 1.f) {
    engine::GameObject* object = world().CreateGameObject("Camera");
    object->SetActive(false);
    object->transform()->SetRotation(rotation);
    camera = object->AddComponent<CameraRotate>();
    camera->rotateOnOff = rotateOnOff;
    object->SetActive(true);
    return camera;
  }
  // Finds the targets by their exact object name and counts over the whole world, so targets made
  // by earlier cameras of the same test are included.
  int CamTargets() {
    std::vector<engine::Transform*> all;
    world().FindObjectsOfType(all);
    int count = 0;
    for (engine::Transform* t : all) count += t->gameObject()->name() == "Cam Target" ? 1 : 0;
    return count;
  }
  // The buttons and keys stay down over later frames until InjectReleaseAll. Every press is at the
  // same point, so a held button here is a drag without mouse movement.
  void Hold(std::initializer_list<int> buttons, std::initializer_list<engine::KeyCode> keys) {
    auto& input = world().System<engine::InputSystem>();
    for (int button : buttons) input.InjectMouseButton(button, true, {100.f, 100.f});
    for (engine::KeyCode key : keys) input.InjectKey(key, true);
  }
  CameraRotate* camera = nullptr;
};

TEST_F(CameraRotateTest, InitTakesUnsignedAnglesMakesOneTargetAndTheFirstFramesRemoveTheRoll) {
  Make(Quaternion::Euler(0.f, -30.f, 0.f));
  Frames(1);
  EXPECT_EQ(CamTargets(), 1) << "enable and start both run Init";
  Make(Quaternion::Euler(-20.f, 0.f, 0.f));
  // The sign is lost: a pitch of -20 reads as 20, because the angle is measured between two
  // directions.
  EXPECT_NEAR(camera->pitch(), 20.f, 1e-3f);
  EXPECT_NEAR(camera->yaw(), 0.f, 1e-3f);

  Make(Quaternion::Euler(0.f, -30.f, 25.f));
  // With a roll the camera's right axis tilts as well as turns, so its angle to world right is not
  // the plain 30 degrees. The cosine is cos 30 times cos 25, about 0.785, which gives about 38.3
  // degrees.
  EXPECT_NEAR(camera->yaw(), std::acos(std::cos(30.f * 0.0174533f) * std::cos(25.f * 0.0174533f)) * 57.29578f, 0.5f);
  Frames(200);
  EXPECT_NEAR(camera->transform()->eulerAngles().z, 0.f, 0.5f);
}

// Setup takes the angle as it finds it and the limit is applied by the frame update, so the same
// camera reads 85 before its first frame and 80 after it.
TEST_F(CameraRotateTest, APitchBeyondTheLimitIsClampedOnTheFirstFrame) {
  Make(Quaternion::Euler(85.f, 0.f, 0.f));
  EXPECT_NEAR(camera->pitch(), 85.f, 1e-3f);
  Frames(1);
  EXPECT_FLOAT_EQ(camera->pitch(), 80.f);
}

TEST_F(CameraRotateTest, TheAutomaticTurnStartsAfterAboutFiftyIdleFramesAndIsOffAtZero) {
  Make(Quaternion::identity());
  Frames(1);  // start
  const float yaw0 = camera->yaw();
  Frames(49);
  // Exact equality is meant: during the idle wait the yaw is not touched at all, not merely turned
  // slowly.
  EXPECT_EQ(camera->yaw(), yaw0);
  Frames(3);
  EXPECT_GT(camera->yaw(), yaw0);
  // The turn fades in through idleBlend. The long run brings it to 1, where each frame adds the
  // same 0.2 and a single frame can be measured.
  Frames(3000);
  EXPECT_FLOAT_EQ(camera->idleBlend(), 1.f);
  const float before = camera->yaw();
  Frames(1);
  EXPECT_NEAR(camera->yaw() - before, 0.2f, 1e-4f);

  // The first camera is still in the world, so the check goes through the pointer returned here.
  CameraRotate* off = Make(Quaternion::identity(), 0.f);
  Frames(500);
  EXPECT_EQ(off->yaw(), 0.f);
}

TEST_F(CameraRotateTest, OnlyTheMiddleButtonWithBothModifiersIsAZoomDrag) {
  struct Row {
    std::initializer_list<engine::KeyCode> keys;
    bool zoom;
  };
  for (const Row& row : {Row{{engine::KeyCode::LeftAlt}, false}, Row{{engine::KeyCode::LeftControl}, false},
                         Row{{engine::KeyCode::LeftAlt, engine::KeyCode::LeftControl}, true}}) {
    Make(Quaternion::identity());
    Frames(1);
    Hold({2}, row.keys);
    Frames(1);
    // Read after one frame with the input held, so that the ten frames after it show only whether
    // the clock runs on or stands still during the hold.
    const float idle = camera->idleTime();
    Frames(10);
    EXPECT_EQ(camera->idleTime() == idle, row.zoom) << "a zoom drag keeps the idle clock where it is";
    // Without the release, the keys of this row would still be down in the next one and its
    // combination would be wrong.
    world().System<engine::InputSystem>().InjectReleaseAll();
    Frames(1);
  }
}

TEST_F(CameraRotateTest, AnOrbitDragResetsTheIdleClockAndTheDistanceStaysInItsRange) {
  Make(Quaternion::identity());
  // Eighty frames go past the idle wait, so the blend is above zero and the zero seen below must
  // come from the drag.
  Frames(80);
  EXPECT_GT(camera->idleBlend(), 0.f);
  Hold({0}, {});
  Frames(1);
  EXPECT_EQ(camera->idleTime(), 0.f);
  EXPECT_EQ(camera->idleBlend(), 0.f);
  const float yaw = camera->yaw();
  Frames(30);
  EXPECT_EQ(camera->yaw(), yaw) << "a held button with a still mouse never turns by itself";
  world().System<engine::InputSystem>().InjectReleaseAll();

  camera->minDistance = 8.f;
  camera->maxDistance = 3.f;  // min above max: below min gives min, anything else max
  Frames(1);
  EXPECT_FLOAT_EQ(camera->desiredDistance(), 8.f) << "5 is below 8";
  Frames(1);
  EXPECT_FLOAT_EQ(camera->desiredDistance(), 3.f) << "8 is not below 8, and above 3";
}

TEST_F(CameraRotateTest, TheCameraOrbitsItsTargetAtTheCurrentDistance) {
  Make(Quaternion::identity());
  // Long enough for the automatic turn to be under way, so the orbit is checked on a moving
  // camera. The offset's length must equal the distance, and a dot product of 1 means the camera
  // looks straight at its target.
  Frames(400);
  const Vector3 target = camera->targetObject.get()->position();
  const Vector3 offset = target - camera->transform()->position();
  EXPECT_NEAR(offset.magnitude(), camera->currentDistance(), 1e-3f);
  EXPECT_NEAR(Vector3::Dot(offset.normalized(), camera->transform()->forward()), 1.f, 1e-4f);
}

// The last case matters most: a zero vector has no direction, and the function must give exactly 0
// for it, not NaN.
TEST(CameraRotateAngle, TheAngleIsUnsignedAndZeroForAZeroDirection) {
  EXPECT_NEAR(CameraRotate::AngleBetween({1.f, 0.f, 0.f}, {0.f, 0.f, -1.f}), 90.f, 1e-3f);
  EXPECT_NEAR(CameraRotate::AngleBetween({1.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}), 180.f, 1e-3f);
  EXPECT_EQ(CameraRotate::AngleBetween({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}), 0.f);
}

class ObjectRotatorTest : public crag::testing::EngineTest {};

// Tipping the object separates its own up from the world's. A turn of 10 degrees about world up
// would swing the object's up axis and bring the dot product down to about 0.985, far outside the
// tolerance.
TEST_F(ObjectRotatorTest, SpinsAboutItsOwnAxisByTheFrameTimeAndStopsWithTheClock) {
  engine::GameObject* object = world().CreateGameObject("Spinner");
  object->transform()->SetRotation(Quaternion::Euler(0.f, 0.f, 90.f));  // its own up now points along world -x
  auto* rotator = object->AddComponent<ObjectRotator>();
  rotator->rotationValues = {0.f, 1.f, 0.f};
  const Quaternion start = object->transform()->rotation();
  // The first frame is kept out of the measurement, so the 10 degrees belong to exactly the one
  // second that follows.
  Frames(1);
  const Quaternion first = object->transform()->rotation();
  Seconds(1.0);
  const Quaternion turned = object->transform()->rotation();
  EXPECT_NEAR(Quaternion::Angle(first, turned), 10.f, 0.05f);
  EXPECT_NEAR(Vector3::Dot(turned * Vector3::up(), start * Vector3::up()), 1.f, 1e-4f) << "about its own up axis";
  engine::Time::SetTimeScale(0.f);
  Frames(30);
  EXPECT_NEAR(Quaternion::Angle(turned, object->transform()->rotation()), 0.f, 1e-3f);
  // The time scale is a static setting rather than part of the object, so it is put back to 1.
  engine::Time::SetTimeScale(1.f);
}

}  // namespace
}  // namespace crag::samples
