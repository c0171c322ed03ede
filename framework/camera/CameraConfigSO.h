/*
 * Bundles the camera's tuning values with a fallback shake curve and fills both from JSON.
 */
#pragma once
// The game camera's designer data (assets/config/<name>.json):
//   { "data": { "OffsetX": 14, "OffsetY": 0.45, ... }, "defaultCameraShakeCurve": [[0, 1], [1, 0]] }

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/CurveJson.h"
#include "engine/io/Json.h"
#include "framework/camera/CameraStatsVO.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class CameraConfigSO : public DirtyScriptableObject {
 public:
  CameraStatsVO data;
  // Read over a shake's normalised time: full strength at 0, half at 0.5, nothing at 1.
  engine::AnimationCurve defaultCameraShakeCurve = engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
};

// A missing key leaves its member untouched, so a partial file keeps the defaults for the rest.
inline void from_json(const engine::Json& json, CameraConfigSO& asset) {
  if (auto it = json.find("data"); it != json.end()) it->get_to(asset.data);
  if (auto it = json.find("defaultCameraShakeCurve"); it != json.end()) it->get_to(asset.defaultCameraShakeCurve);
}

}  // namespace crag
