#pragma once
// The designer values of the game camera, also a debug option set: every setter stores the value and announces
// the property's name, so a change on the debug panel reaches the camera at once.
//
// OffsetX is the base camera distance (units); OffsetY and OffsetZ the target's vertical and horizontal screen
// position (0..1, 0.5 the centre); RotationX/RotationY the rig's pitch and yaw (degrees); Fov the vertical field of
// view (degrees); CamZoomMultiplier scales the distance; MaxShakeIntensity scales a shake's amplitude.

#include <string>

#include "engine/io/Json.h"
#include "framework/debugpanel/SROptionsBase.h"

namespace crag {

class CameraStatsVO : public SROptionsBase {
 public:
  [[nodiscard]] float OffsetX() const { return offsetX; }
  void SetOffsetX(float value) { Set(offsetX, value, "OffsetX"); }
  [[nodiscard]] float OffsetY() const { return offsetY; }
  void SetOffsetY(float value) { Set(offsetY, value, "OffsetY"); }
  [[nodiscard]] float OffsetZ() const { return offsetZ; }
  void SetOffsetZ(float value) { Set(offsetZ, value, "OffsetZ"); }
  [[nodiscard]] float RotationY() const { return rotationY; }
  void SetRotationY(float value) { Set(rotationY, value, "RotationY"); }
  [[nodiscard]] float RotationX() const { return rotationX; }
  void SetRotationX(float value) { Set(rotationX, value, "RotationX"); }
  [[nodiscard]] float Fov() const { return fov; }
  void SetFov(float value) { Set(fov, value, "Fov"); }
  [[nodiscard]] float CamZoomMultiplier() const { return camZoomMultiplier; }
  void SetCamZoomMultiplier(float value) { Set(camZoomMultiplier, value, "CamZoomMultiplier"); }
  [[nodiscard]] float MaxShakeIntensity() const { return maxShakeIntensity; }
  void SetMaxShakeIntensity(float value) { Set(maxShakeIntensity, value, "MaxShakeIntensity"); }

  void Reset() override { SROptionsBase::Reset(); }
  [[nodiscard]] std::string DisplayName() const override { return "Camera"; }

 protected:
  void DescribeOptions(Description& description) const override;

 private:
  friend void from_json(const engine::Json& json, CameraStatsVO& stats);
  void Set(float& field, float value, std::string_view name) {
    field = value;
    OnPropertyChanged(name);
  }

  float offsetX = 0.f;
  float offsetY = 0.f;
  float offsetZ = 0.f;
  float rotationY = -90.f;
  float rotationX = 0.f;
  float fov = 35.f;
  float camZoomMultiplier = 1.f;
  float maxShakeIntensity = 2.f;
};

void from_json(const engine::Json& json, CameraStatsVO& stats);

}  // namespace crag
