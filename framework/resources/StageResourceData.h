/*
 * Holds the stage records by value and exposes them through base pointers.
 */
#pragma once
// The stages on sale, in garage order.

#include <vector>

#include "framework/resources/StageResourceVO.h"
#include "framework/resources/NorvaneResourceDataSO.h"

namespace crag {

class StageResourceData : public NorvaneResourceDataSO {
 public:
  // Edits through these pointers change the asset's own rows; resizing or replacing _stageConfigs
  // can leave them dangling.
  [[nodiscard]] std::vector<NorvaneResourceVO*> GetResources() override { return ResourceList(_stageConfigs); }

  std::vector<StageResourceVO> _stageConfigs;
};

void from_json(const nlohmann::json& json, StageResourceData& asset);

}  // namespace crag
