#pragma once
// The jump booster's configuration asset (assets/config/<name>.json):
//   { "data": { ...its statistics... }, "resourceData": { "_resourceName": "Jump", ... } }
// The stored count lives under "Resource" + the resource name ("ResourceJump").

#include "engine/io/Json.h"
#include "framework/resources/NorvaneResourceVO.h"
#include "framework/utility/DirtyScriptableObject.h"
#include "game/boosters/JumpBoosterStatsVO.h"

namespace crag {

class JumpBoosterConfigSO : public DirtyScriptableObject {
 public:
  JumpBoosterStatsVO data;
  NorvaneResourceVO resourceData;
};

inline void from_json(const engine::Json& json, JumpBoosterConfigSO& asset) {
  if (auto it = json.find("data"); it != json.end()) it->get_to(asset.data);
  if (auto it = json.find("resourceData"); it != json.end()) it->get_to(asset.resourceData);
}

}  // namespace crag
