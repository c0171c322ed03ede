/*
 * Publishes the camera values to the debug option set and reads the same names from JSON. Edits
 * made through the option set go through the setters and are announced, while loading writes the
 * fields directly and announces nothing.
 */
#include "framework/camera/CameraStatsVO.h"

namespace crag {

void CameraStatsVO::DescribeOptions(Description& description) const {
  // Each name must match the one its setter announces, as that string is what ties a change to its
  // property.
  description.AddProperty("OffsetX", &CameraStatsVO::OffsetX, &CameraStatsVO::SetOffsetX);
  description.AddProperty("OffsetY", &CameraStatsVO::OffsetY, &CameraStatsVO::SetOffsetY);
  description.AddProperty("OffsetZ", &CameraStatsVO::OffsetZ, &CameraStatsVO::SetOffsetZ);
  description.AddProperty("RotationY", &CameraStatsVO::RotationY, &CameraStatsVO::SetRotationY);
  description.AddProperty("RotationX", &CameraStatsVO::RotationX, &CameraStatsVO::SetRotationX);
  description.AddProperty("Fov", &CameraStatsVO::Fov, &CameraStatsVO::SetFov);
  description.AddProperty("CamZoomMultiplier", &CameraStatsVO::CamZoomMultiplier, &CameraStatsVO::SetCamZoomMultiplier);
  description.AddProperty("MaxShakeIntensity", &CameraStatsVO::MaxShakeIntensity, &CameraStatsVO::SetMaxShakeIntensity);
  description.AddAction("Reset", &CameraStatsVO::Reset);
}

// Each fallback is the field's present value, so {"Fov": 40} changes the field of view alone and
// leaves RotationY at -90 on a fresh object.
void from_json(const engine::Json& json, CameraStatsVO& stats) {
  stats.offsetX = json.value("OffsetX", stats.offsetX);
  stats.offsetY = json.value("OffsetY", stats.offsetY);
  stats.offsetZ = json.value("OffsetZ", stats.offsetZ);
  stats.rotationY = json.value("RotationY", stats.rotationY);
  stats.rotationX = json.value("RotationX", stats.rotationX);
  stats.fov = json.value("Fov", stats.fov);
  stats.camZoomMultiplier = json.value("CamZoomMultiplier", stats.camZoomMultiplier);
  stats.maxShakeIntensity = json.value("MaxShakeIntensity", stats.maxShakeIntensity);
}

}  // namespace crag
