/*
 * Converts between screen pixels, world space and a rect's local units. Inbound, a screen point
 * becomes a ray that is cut with the rect's plane, and the hit is taken into local space, where it
 * can be tested against the rect. Outbound, local points and corners go to world space and then
 * through the camera. Nothing is stored between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Camera* RectTransformUtility::CameraFor(const RectTransform& rect, Camera* camera) {
  if (camera) return camera;
  const Canvas* canvas = rect.canvas();
  return canvas ? canvas->eventCamera() : nullptr;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Camera* camera, Vector3& worldPoint) {
  Camera* cam = CameraFor(rect, camera);
  // With no camera the screen point is already a world x and y, so the ray simply runs along +z.
  // Its starting depth does not limit what it can hit, because a negative t is refused only when
  // there is a camera.
  Vector3 origin{screenPoint.x, screenPoint.y, -1000.f};
  Vector3 direction{0.f, 0.f, 1.f};
  if (cam) {
    const Ray ray = cam->ScreenPointToRay(screenPoint);
    origin = ray.origin;
    direction = ray.direction;
  }
  const Matrix4x4 toWorld = rect.localToWorldMatrix();
  const Vector3 planePoint = toWorld.GetPosition();
  const Vector3 normal =
      Vector3::Cross(toWorld.MultiplyVector(Vector3::right()), toWorld.MultiplyVector(Vector3::up()));
  const float denom = Vector3::Dot(normal, direction);
  // The normal is not unit length, but its length cancels out in t. A rect scaled to zero on x or
  // y has a zero normal and also ends here.
  if (std::abs(denom) < 1e-12f) return false;
  const float t = Vector3::Dot(normal, planePoint - origin) / denom;
  if (cam && t < 0.f) return false;
  worldPoint = origin + direction * t;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  // The hit lies on the rect's plane, where local z is zero apart from rounding, so dropping z
  // loses nothing.
  const Vector3 local = rect.localToWorldMatrix().inverse().MultiplyPoint3x4(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, Vector3 worldPoint) {
  if (camera == nullptr) return {worldPoint.x, worldPoint.y};
  const Vector3 s = camera->WorldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

Vector2 RectTransformUtility::LocalToScreenPoint(const RectTransform& rect, Vector2 localPoint) {
  const Vector3 world = rect.localToWorldMatrix().MultiplyPoint3x4({localPoint.x, localPoint.y, 0.f});
  return WorldToScreenPoint(CameraFor(rect, nullptr), world);
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform& rect) {
  return LocalToScreenPoint(rect, rect.rect().center());
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect) {
  Vector3 corners[4];
  rect.GetWorldCorners(corners);
  Camera* cam = CameraFor(rect, nullptr);
  Vector2 lo = WorldToScreenPoint(cam, corners[0]);
  Vector2 hi = lo;
  // A rotated rect can project its corners in any order, so the extremes are gathered over all
  // four.
  for (int i = 1; i < 4; ++i) {
    const Vector2 p = WorldToScreenPoint(cam, corners[i]);
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
