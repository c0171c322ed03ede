/*
 * Builds a record's store keys on demand and converts its designer fields to and from JSON. The
 * cached keys are not written out.
 */
#include "framework/resources/NorvaneResourceVO.h"

namespace crag {

const std::string& NorvaneResourceVO::ResourceKey() const {
  // The empty test matters for a new unnamed record: its name already equals the empty keyName,
  // yet the key must be "Resource". The returned reference is to the cache, so its text changes on
  // the first call after a rename.
  if (resourceKey.empty() || keyName != _resourceName) {
    keyName = _resourceName;
    resourceKey = "Resource" + _resourceName;
  }
  return resourceKey;
}

const std::string& NorvaneResourceVO::ResourceKeyUpgradedNumber() const {
  if (resourceKeyUpgradedNumber.empty() || upgradedNumberName != _resourceName) {
    upgradedNumberName = _resourceName;
    resourceKeyUpgradedNumber = _resourceName + "UpgradedNumber";
  }
  return resourceKeyUpgradedNumber;
}

void to_json(nlohmann::json& json, const NorvaneResourceVO& record) {
  json = {{"_resourceName", record._resourceName},
          {"_resourcePrice", record._resourcePrice},
          {"_resourceType", record._resourceType},
          {"_isPredefined", record._isPredefined}};
}

// No cache needs clearing here, because the key getters notice a changed name themselves.
void from_json(const nlohmann::json& json, NorvaneResourceVO& record) {
  record._resourceName = json.value("_resourceName", record._resourceName);
  record._resourcePrice = json.value("_resourcePrice", record._resourcePrice);
  record._resourceType = json.value("_resourceType", record._resourceType);
  record._isPredefined = json.value("_isPredefined", record._isPredefined);
}

}  // namespace crag
