#pragma once
#include <string>

#include "framework/resources/NorvaneResourceVO.h"

namespace crag {

class UpgradeResourceData;

// A vehicle that can be bought: its model template, its upgrade rows and its purchase text.
class VehicleResourceVO : public NorvaneResourceVO {
 public:
  std::string vehicleTemplate;       // template name in the asset database
  std::string _upgradeResourceData;  // configuration asset name of its UpgradeResourceData
  std::string description;

  // The vehicle's upgrade rows (loaded once and shared); null when no asset is named.
  [[nodiscard]] UpgradeResourceData* UpgradeData() const;
};

void to_json(nlohmann::json& json, const VehicleResourceVO& record);
void from_json(const nlohmann::json& json, VehicleResourceVO& record);

}  // namespace crag
