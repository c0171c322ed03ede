/*
 * Holds the vehicle records and presents them to base-class users as a list of base pointers.
 */
#pragma once
// The vehicles on sale, in garage order.

#include <vector>

#include "framework/resources/VehicleResourceVO.h"
#include "framework/resources/NorvaneResourceDataSO.h"

namespace crag {

class VehicleResourceData : public NorvaneResourceDataSO {
 public:
  [[nodiscard]] std::vector<NorvaneResourceVO*> GetResources() override { return ResourceList(_vehicleConfigs); }

  // Held by value: growing or replacing the vector invalidates pointers to its elements.
  std::vector<VehicleResourceVO> _vehicleConfigs;
};

void from_json(const nlohmann::json& json, VehicleResourceData& asset);

}  // namespace crag
