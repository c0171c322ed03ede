#pragma once
// What a virtual camera asks of the real camera's lens. fieldOfView is vertical, in degrees; orthographicSize
// is half the view height in world units (read when the real camera is orthographic). Whether the camera is
// orthographic stays the camera's own setting.

namespace engine {

class Camera;

struct LensSettings {
  float fieldOfView = 60.0f;
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  [[nodiscard]] static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
  [[nodiscard]] static LensSettings FromCamera(const Camera& camera);
  void ApplyTo(Camera& camera) const;
  // Half the view height at `distance` in front of the camera.
  [[nodiscard]] float HalfHeightAt(float distance, bool orthographic) const;
};

}  // namespace engine
