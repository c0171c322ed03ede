/*
 * Checks how a camera maps between world points and pixels, which camera counts as the main one,
 * and the sign convention of view space. The screen is fixed at 960 by 540 for each test, since
 * expected values such as 480 and 270 are worked out from that size. MakeCamera places a camera by
 * position and Euler angles, and ExpectNear compares the results component by component.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

class CameraTest : public crag::testing::EngineTest {
 protected:
  void SetUp() override { Screen::SetSize(960, 540); }
  void TearDown() override {
    // The world goes first, while the screen still has the test's size; the reset then keeps that
    // size from reaching later tests.
    EngineTest::TearDown();
    Screen::Reset();
  }
  Camera* MakeCamera(const char* name, Vector3 position, Vector3 euler) {
    GameObject* go = world().CreateGameObject(name);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(Quaternion::Euler(euler));
    return go->AddComponent<Camera>();
  }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  struct Setup {
    bool orthographic;
    Rect viewport;
  };
  // Perspective, orthographic, then perspective in a partial viewport, which covers x 480 to 960
  // and y 135 to 405 in pixels.
  for (const Setup& s : {Setup{false, {0, 0, 1, 1}}, Setup{true, {0, 0, 1, 1}}, Setup{false, {0.5f, 0.25f, 0.5f, 0.5f}}}) {
    RestartWorld();
    Camera* camera = MakeCamera("cam", {10.f, 2.f, 1.f}, {8.f, -90.f, 0.f});
    camera->SetOrthographic(s.orthographic);
    camera->SetOrthographicSize(4.f);
    camera->SetFieldOfView(35.f);
    camera->SetRect(s.viewport);
    // The points all lie in front of the camera, which stands at x = 10 and looks towards -x.
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{0, 3, -2}, Vector3{-5, -1, 4}, Vector3{2, 2, 1.5f}}) {
      const Vector3 screen = camera->WorldToScreenPoint(world);
      ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
      const Ray ray = camera->ScreenPointToRay(screen);
      // The ray through the screen point passes through the world point.
      const Vector3 toPoint = world - ray.origin;
      const float along = Vector3::Dot(toPoint, ray.direction);
      // along is the projection onto the ray, so GetPoint gives the nearest point on it and any
      // difference is the ray's miss distance. This relies on a direction of unit length.
      ExpectNear(ray.GetPoint(along), world, 1e-3f);
    }
  }
}

TEST_F(CameraTest, ScreenSpaceIsPixelsFromTheBottomLeft) {
  Camera* camera = MakeCamera("cam", {10.f, 0.f, 0.f}, {0.f, -90.f, 0.f});  // looking along -x; right is +z
  const Vector3 centre = camera->WorldToScreenPoint({0.f, 0.f, 0.f});
  EXPECT_NEAR(centre.x, 480.f, 1e-3f);
  EXPECT_NEAR(centre.y, 270.f, 1e-3f);
  EXPECT_NEAR(centre.z, 10.f, 1e-4f);
  EXPECT_GT(camera->WorldToScreenPoint({0.f, 1.f, 0.f}).y, 270.f);
  EXPECT_GT(camera->WorldToScreenPoint({0.f, 0.f, 1.f}).x, 480.f);
  EXPECT_LT(camera->WorldToScreenPoint({20.f, 0.f, 0.f}).z, 0.f) << "behind the camera";
  // The top edge of the view at distance d is d * tan(fov / 2) above the axis.
  const float top = 10.f * std::tan(30.f * Mathf::Deg2Rad);
  // The 30 degrees is half of a 60 degree field of view, which this test leaves at the camera's
  // initial value. At distance 10 that puts top at about 5.77.
  EXPECT_NEAR(camera->WorldToScreenPoint({0.f, top, 0.f}).y, 540.f, 1e-2f);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera("first", {}, {});
  Camera* tagged = MakeCamera("tagged", {}, {});
  EXPECT_EQ(Camera::main(), first);
  tagged->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  // A disabled camera loses its claim despite the tag, and the untagged one takes over again.
  EXPECT_EQ(Camera::main(), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Both components still exist; the count leaves out disabled cameras and those on inactive
  // objects.
  EXPECT_EQ(Camera::allCamerasCount(), 0);
}

TEST_F(CameraTest, ViewMatrixLooksDownMinusZInViewSpace) {
  Camera* camera = MakeCamera("cam", {1.f, 2.f, 3.f}, {0.f, 0.f, 0.f});
  const Vector3 ahead = camera->worldToCameraMatrix().MultiplyPoint3x4({1.f, 2.f, 8.f});
  // The point is 5 units ahead along world +z, and the view matrix turns that into -5.
  ExpectNear(ahead, {0.f, 0.f, -5.f}, 1e-5f);
  ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint3x4(ahead), {1.f, 2.f, 8.f}, 1e-5f);
}

}  // namespace
}  // namespace engine
