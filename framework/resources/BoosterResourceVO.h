#pragma once
#include <string>

#include "framework/resources/NorvaneResourceVO.h"

namespace crag {

// A booster that can be bought: its picture and description on the booster cards.
class BoosterResourceVO : public NorvaneResourceVO {
 public:
  std::string _resourceImage;  // sprite name
  std::string _resourceDescription;
};

void to_json(nlohmann::json& json, const BoosterResourceVO& record);
void from_json(const nlohmann::json& json, BoosterResourceVO& record);

}  // namespace crag
