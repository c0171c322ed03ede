/*
 * Copies four lens values between a real camera and a plain struct, blends them field by field,
 * and derives the visible half height.
 */
#include "engine/camerarig/LensSettings.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace engine {

// Angles blend linearly: 60 and 40 degrees at t 0.5 give 50, which is not the angle of the midway
// view height.
LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
  LensSettings r;
  r.fieldOfView = Mathf::Lerp(a.fieldOfView, b.fieldOfView, t);
  r.orthographicSize = Mathf::Lerp(a.orthographicSize, b.orthographicSize, t);
  r.nearClipPlane = Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t);
  r.farClipPlane = Mathf::Lerp(a.farClipPlane, b.farClipPlane, t);
  return r;
}

LensSettings LensSettings::FromCamera(const Camera& camera) {
  LensSettings r;
  r.fieldOfView = camera.fieldOfView();
  r.orthographicSize = camera.orthographicSize();
  r.nearClipPlane = camera.nearClipPlane();
  r.farClipPlane = camera.farClipPlane();
  return r;
}

void LensSettings::ApplyTo(Camera& camera) const {
  camera.SetFieldOfView(fieldOfView);
  camera.SetOrthographicSize(orthographicSize);
  camera.SetNearClipPlane(nearClipPlane);
  camera.SetFarClipPlane(farClipPlane);
}

float LensSettings::HalfHeightAt(float distance, bool orthographic) const {
  if (orthographic) return orthographicSize;
  // Half the vertical angle spans half the height: 60 degrees at distance 10 gives 10 * tan(30
  // degrees), about 5.77.
  return distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

}  // namespace engine
