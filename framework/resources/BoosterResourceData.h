/*
 * Holds the booster records by value and hands them out as base pointers.
 */
#pragma once
// The boosters on sale, in garage order.

#include <vector>

#include "framework/resources/BoosterResourceVO.h"
#include "framework/resources/NorvaneResourceDataSO.h"

namespace crag {

class BoosterResourceData : public NorvaneResourceDataSO {
 public:
  // The pointers lead into _boosterConfigs, so adding, removing or reloading rows can leave an
  // earlier list dangling.
  [[nodiscard]] std::vector<NorvaneResourceVO*> GetResources() override { return ResourceList(_boosterConfigs); }

  std::vector<BoosterResourceVO> _boosterConfigs;
};

void from_json(const nlohmann::json& json, BoosterResourceData& asset);

}  // namespace crag
