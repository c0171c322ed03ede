#pragma once
// A sample configuration asset holding an option set as designer data.

#include "framework/debugpanel/SampleSROption.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class TestOptionSO : public DirtyScriptableObject {
 public:
  SampleSROption data;
};

inline void from_json(const nlohmann::json& json, TestOptionSO& asset) {
  if (auto it = json.find("data"); it != json.end()) it->get_to(asset.data);
}

}  // namespace crag
