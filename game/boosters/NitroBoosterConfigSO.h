#pragma once
// The nitro booster's configuration asset (assets/config/<name>.json):
//   { "data": { ...its statistics... }, "resourceData": { "_resourceName": "Nitro", ... } }
// The stored count lives under "Resource" + the resource name ("ResourceNitro").

#include "engine/io/Json.h"
#include "framework/resources/NorvaneResourceVO.h"
#include "framework/utility/DirtyScriptableObject.h"
#include "game/boosters/NitroBoosterStatsVO.h"

namespace crag {

class NitroBoosterConfigSO : public DirtyScriptableObject {
 public:
  NitroBoosterStatsVO data;
  NorvaneResourceVO resourceData;
};

inline void from_json(const engine::Json& json, NitroBoosterConfigSO& asset) {
  if (auto it = json.find("data"); it != json.end()) it->get_to(asset.data);
  if (auto it = json.find("resourceData"); it != json.end()) it->get_to(asset.resourceData);
}

}  // namespace crag
