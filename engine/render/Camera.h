#pragma once
// A view into the world: perspective (vertical field of view in degrees) or orthographic (half the view height in
// world units), clip planes, a viewport rect in normalized coordinates (0..1 of the target), a draw order
// (depth: lower first), what to clear to (a sky gradient, a solid colour, depth only or nothing) and the layers
// it sees. Renders into the window, or into targetTexture when set.
//
// Screen space is pixels of the camera's target with (0,0) at the bottom-left, y up; a screen point's z is the
// distance in world units in front of the camera (along its forward axis).

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Ray.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags : std::uint8_t { Sky, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
 public:
  Camera() = default;
  Camera(const Camera& other) = default;

  // The first enabled camera tagged "MainCamera", else the first enabled camera; null when there is none.
  [[nodiscard]] static Camera* main();
  [[nodiscard]] static int allCamerasCount();

  [[nodiscard]] float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  [[nodiscard]] bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool value) { orthographic_ = value; }
  [[nodiscard]] float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
  [[nodiscard]] float nearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float value) { nearClipPlane_ = value; }
  [[nodiscard]] float farClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float value) { farClipPlane_ = value; }
  // Normalized viewport (0..1 of the target on both axes).
  [[nodiscard]] Rect rect() const { return rect_; }
  void SetRect(const Rect& normalized) { rect_ = normalized; }
  // The viewport in target pixels.
  [[nodiscard]] Rect pixelRect() const;
  [[nodiscard]] int pixelWidth() const;
  [[nodiscard]] int pixelHeight() const;
  [[nodiscard]] float aspect() const;
  [[nodiscard]] float depth() const { return depth_; }
  void SetDepth(float value) { depth_ = value; }

  [[nodiscard]] CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  [[nodiscard]] Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }
  // The sky gradient (clear flags Sky): top of the viewport to its bottom edge (the horizon).
  [[nodiscard]] Color skyTopColor() const { return skyTopColor_; }
  [[nodiscard]] Color skyHorizonColor() const { return skyHorizonColor_; }
  void SetSkyColors(Color top, Color horizon) {
    skyTopColor_ = top;
    skyHorizonColor_ = horizon;
  }
  [[nodiscard]] LayerMask cullingMask() const { return cullingMask_; }
  void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }
  [[nodiscard]] const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

  // ---- matrices (OpenGL conventions, see Matrix4x4.h) ----
  [[nodiscard]] Matrix4x4 projectionMatrix() const;
  [[nodiscard]] Matrix4x4 worldToCameraMatrix() const;
  [[nodiscard]] Matrix4x4 cameraToWorldMatrix() const;
  [[nodiscard]] Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  // ---- conversions ----
  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
  [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;   // 0..1 across the viewport
  // screen.z is the distance in front of the camera at which the point lies.
  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
  [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  [[nodiscard]] Ray ScreenPointToRay(Vector2 screen) const;
  [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(Vector2{screen.x, screen.y}); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  float fieldOfView_ = 60.f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.f;
  Rect rect_{0.f, 0.f, 1.f, 1.f};
  float depth_ = 0.f;
  CameraClearFlags clearFlags_ = CameraClearFlags::Sky;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.f};
  Color skyTopColor_{0.353f, 0.655f, 0.910f, 1.f};      // #5AA7E8
  Color skyHorizonColor_{0.812f, 0.918f, 0.969f, 1.f};  // #CFEAF7
  LayerMask cullingMask_ = LayerMask::Everything();
  std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace engine
