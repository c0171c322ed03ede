/*
 * Converts between world, viewport (0..1) and pixel coordinates, builds the view and projection
 * matrices, and finds cameras through the RenderSystem they register with while enabled. pixelRect
 * is the base: aspect derives from it, and both the projection and the way back to world space use
 * that aspect. World to screen goes through the matrices, while screen to world rebuilds the point
 * from the transform's axes, so a change to the projection has to be made on both paths.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::main() {
  World* world = World::TryCurrent();
  if (world == nullptr) return nullptr;
  const RenderSystem* system = world->FindSystem<RenderSystem>();
  if (system == nullptr) return nullptr;
  // The first camera is only remembered as a fallback, because a tagged one may still come later
  // in the list.
  Camera* first = nullptr;
  for (Camera* camera : system->cameras()) {
    if (camera->CompareTag("MainCamera")) return camera;
    if (first == nullptr) first = camera;
  }
  return first;
}

int Camera::allCamerasCount() {
  World* world = World::TryCurrent();
  const RenderSystem* system = world != nullptr ? world->FindSystem<RenderSystem>() : nullptr;
  return system != nullptr ? static_cast<int>(system->cameras().size()) : 0;
}

// At 0 or 180 degrees the tangent of the half angle is zero or unbounded, so both ends are kept
// out.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 0.01f, 179.f); }

void Camera::OnEnable() { World::Current().System<RenderSystem>().Register(this); }

void Camera::OnDisable() {
  // Unlike OnEnable this looks the system up and tests for null, so disabling does nothing when
  // there is no render system.
  if (auto* system = World::Current().FindSystem<RenderSystem>()) system->Unregister(this);
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width());
  float h = static_cast<float>(Screen::height());
  if (targetTexture_) {
    w = static_cast<float>(targetTexture_->width());
    h = static_cast<float>(targetTexture_->height());
  }
  // Each edge is clamped on its own, so a rect hanging off the target is cut, not shifted: x =
  // -0.25 with width 0.5 on an 800 pixel target covers pixels 0 to 200.
  const float x0 = Mathf::Clamp01(rect_.xMin()) * w;
  const float y0 = Mathf::Clamp01(rect_.yMin()) * h;
  const float x1 = Mathf::Clamp01(rect_.xMax()) * w;
  const float y1 = Mathf::Clamp01(rect_.yMax()) * h;
  // An inverted rect collapses to zero size here instead of getting a negative one.
  return Rect::MinMaxRect(x0, y0, std::max(x1, x0), std::max(y1, y0));
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
  const Rect r = pixelRect();
  // An empty viewport counts as square, which avoids a division by zero and a zero-width
  // projection.
  return r.height > 0.f && r.width > 0.f ? r.width / r.height : 1.f;
}

Matrix4x4 Camera::projectionMatrix() const {
  const float n = nearClipPlane_;
  // Lifts a far plane set at or before the near one, as the projection divides by the depth range:
  // near 0.3 with far 0.1 gives 0.3001.
  const float f = std::max(farClipPlane_, n + 1e-4f);
  if (orthographic_) {
    const float h = orthographicSize_;
    const float w = h * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, n, f);
  }
  return Matrix4x4::Perspective(fieldOfView_, aspect(), n, f);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  // The camera's placement without scale, in the right-handed view convention (looking down -Z).
  const Transform* t = transform();
  return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) * Matrix4x4::Scale({1.f, 1.f, -1.f});
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  // The inverse of cameraToWorldMatrix: the factors swap places and the Z flip is its own inverse.
  // A point 5 units ahead of the camera ends up at z = -5.
  return Matrix4x4::Scale({1.f, 1.f, -1.f}) * Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector4 clip = viewProjectionMatrix() * Vector4{world.x, world.y, world.z, 1.f};
  const float w = clip.w != 0.f ? clip.w : 1e-6f;
  const Vector3 local = transform()->rotation() * Vector3::forward();
  // z is the distance along the forward axis, not a depth-buffer value, so the result can go
  // straight back into ViewportToWorldPoint. It is negative behind the camera.
  const float distance = Vector3::Dot(world - transform()->position(), local);
  return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, distance};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // The point at the viewport position on the plane `viewport.z` in front of the camera.
  const float ndcX = viewport.x * 2.f - 1.f;
  const float ndcY = viewport.y * 2.f - 1.f;
  const Transform* t = transform();
  const Vector3 forward = t->rotation() * Vector3::forward();
  const Vector3 right = t->rotation() * Vector3::right();
  const Vector3 up = t->rotation() * Vector3::up();
  float halfH;
  if (orthographic_) {
    halfH = orthographicSize_;
  } else {
    // The visible half height grows with distance: a 60 degree view at z = 10 gives 10 * tan(30°),
    // about 5.77. In the orthographic case it is the same at each distance.
    halfH = viewport.z * Mathf::Tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  }
  const float halfW = halfH * aspect();
  return t->position() + forward * viewport.z + right * (ndcX * halfW) + up * (ndcY * halfH);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect r = pixelRect();
  const float vx = r.width > 0.f ? (screen.x - r.x) / r.width : 0.f;
  const float vy = r.height > 0.f ? (screen.y - r.y) / r.height : 0.f;
  return ViewportToWorldPoint({vx, vy, screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Transform* t = transform();
  const Vector3 forward = t->rotation() * Vector3::forward();
  if (orthographic_) {
    const Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane_});
    return Ray(onNear, forward);
  }
  const Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane_});
  // In perspective the ray runs from the camera position through the point on the near plane, so
  // the near distance must not be zero or the two points coincide. Orthographic rays all share the
  // forward direction.
  return Ray(onNear, onNear - t->position());
}

}  // namespace engine
