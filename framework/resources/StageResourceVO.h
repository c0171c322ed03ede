#pragma once
#include <string>

#include "framework/resources/NorvaneResourceVO.h"

namespace crag {

// A stage that can be bought: its card picture and its garage thumbnail.
class StageResourceVO : public NorvaneResourceVO {
 public:
  std::string _resourceImage;   // sprite name
  std::string garageThumbnail;  // sprite name
};

void to_json(nlohmann::json& json, const StageResourceVO& record);
void from_json(const nlohmann::json& json, StageResourceVO& record);

}  // namespace crag
