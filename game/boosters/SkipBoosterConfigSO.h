#pragma once
// The skip booster's configuration asset (assets/config/<name>.json):
//   { "data": { ...its statistics... }, "resourceData": { "_resourceName": "Skip", ... } }
// The stored count lives under "Resource" + the resource name ("ResourceSkip").

#include "engine/io/Json.h"
#include "framework/resources/NorvaneResourceVO.h"
#include "framework/utility/DirtyScriptableObject.h"
#include "game/boosters/SkipBoosterStatsVO.h"

namespace crag {

class SkipBoosterConfigSO : public DirtyScriptableObject {
 public:
  SkipBoosterStatsVO data;
  NorvaneResourceVO resourceData;
};

inline void from_json(const engine::Json& json, SkipBoosterConfigSO& asset) {
  if (auto it = json.find("data"); it != json.end()) it->get_to(asset.data);
  if (auto it = json.find("resourceData"); it != json.end()) it->get_to(asset.resourceData);
}

}  // namespace crag
