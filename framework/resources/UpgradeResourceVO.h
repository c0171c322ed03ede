#pragma once
#include <string>
#include <vector>

#include "framework/resources/NorvaneResourceVO.h"

namespace crag {

// One upgrade row of a vehicle: levels up to _maxNumber, each with its price.
class UpgradeResourceVO : public NorvaneResourceVO {
 public:
  std::string _resourceImage;  // sprite name
  int _maxNumber = 0;
  std::vector<int> _resourcePrices;  // price per level
  std::string nameOnUI;
  std::string description;
};

void to_json(nlohmann::json& json, const UpgradeResourceVO& record);
void from_json(const nlohmann::json& json, UpgradeResourceVO& record);

}  // namespace crag
