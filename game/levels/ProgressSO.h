#pragma once
// The declared progress counters (assets/config/<name>.json):
//   { "progressData": [ {"progressName": "RunsFinished"}, ... ] }
// Names must be unique; the stored values live in the settings store, not here.

#include <vector>

#include "engine/io/Json.h"
#include "framework/utility/DirtyScriptableObject.h"
#include "game/levels/ProgressVO.h"

namespace crag {

class ProgressSO : public DirtyScriptableObject {
 public:
  std::vector<ProgressVO> progressData;
};

inline void from_json(const engine::Json& json, ProgressSO& asset) {
  asset.progressData = json.value("progressData", std::vector<ProgressVO>{});
}

}  // namespace crag
