#pragma once
// Conversions between the screen (window pixels, (0,0) bottom-left), a rect's local space and the world.
// On a screen-space canvas a UI object's world space already is the screen; on a world-space canvas the camera
// maps between them. Where a camera is optional, null means "the rect's canvas's event camera" (none for a
// screen-space canvas).

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // Where the pointer at `screenPoint` meets the rect's plane, in the rect's local units. False when the plane
  // is edge-on or behind the camera.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Camera* camera,
                                                 Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Camera* camera,
                                                 Vector3& worldPoint);
  [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                         Camera* camera = nullptr);
  // A world point on the screen; with no camera the point is taken as already in screen pixels.
  [[nodiscard]] static Vector2 WorldToScreenPoint(Camera* camera, Vector3 worldPoint);
  // The screen position of a local point of the rect (its centre by default): where to tap to hit it.
  [[nodiscard]] static Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 localPoint);
  [[nodiscard]] static Vector2 ScreenCenter(const RectTransform& rect);
  // The screen area the rect covers (the bounds of its projected corners).
  [[nodiscard]] static Rect ScreenRect(const RectTransform& rect);

 private:
  [[nodiscard]] static Camera* CameraFor(const RectTransform& rect, Camera* camera);
};

}  // namespace engine
