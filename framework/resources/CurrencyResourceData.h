#pragma once
// Describes one currency (coin or diamond) as a resource record.

#include "framework/resources/NorvaneResourceVO.h"
#include "framework/resources/ResourceType.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class CurrencyResourceData : public DirtyScriptableObject {
 public:
  ResourceType resourceType = ResourceType::Coin;
  NorvaneResourceVO resourceData;
};

void from_json(const nlohmann::json& json, CurrencyResourceData& asset);

}  // namespace crag
