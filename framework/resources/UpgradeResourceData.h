#pragma once
// The upgrade rows of one vehicle (engine, suspension, tires, transmission), imported from a spreadsheet page.

#include <string>
#include <vector>

#include "framework/resources/NorvaneResourceDataSO.h"
#include "framework/resources/UpgradeResourceVO.h"

namespace crag {

class UpgradeResourceData : public NorvaneResourceDataSO {
 public:
  [[nodiscard]] std::vector<NorvaneResourceVO*> GetResources() override { return ResourceList(_upgradeConfigs); }
  // Puts "<carID>" in front of every row name that does not contain it yet; loading the asset does it once.
  void PrefixRowNames();

  std::string _carID;
  std::vector<UpgradeResourceVO> _upgradeConfigs;
  std::string sheetID;
  std::string pageID;
};

void from_json(const nlohmann::json& json, UpgradeResourceData& asset);

}  // namespace crag
