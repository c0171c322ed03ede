#pragma once
// The dirt the wheels throw on each stage, one row per stage index (assets/config/<name>.json):
//   { "skidMarks": [ { "connectedTheme": "Default", "dirt": "Dirt Default" }, ... ] }

#include <vector>

#include "engine/io/Json.h"
#include "framework/utility/DirtyScriptableObject.h"
#include "game/vehicle/SkidMarkVO.h"

namespace crag {

class SkidMarksSO : public DirtyScriptableObject {
 public:
  std::vector<SkidMarkVO> skidMarks;

  // The row of a stage; a stage past the list's end (a stage added without its dirt) takes the last row. Null for
  // an empty list.
  [[nodiscard]] const SkidMarkVO* ForStage(int stageIndex) const;
};

inline void from_json(const engine::Json& json, SkidMarksSO& asset) {
  if (auto it = json.find("skidMarks"); it != json.end()) it->get_to(asset.skidMarks);
}

}  // namespace crag
