/*
 * Converts one upgrade row to and from JSON, with the base record's keys and the row's own side by
 * side in one object. Reading overlays the record: an absent key keeps the value already there.
 */
#include "framework/resources/UpgradeResourceVO.h"

namespace crag {

void to_json(nlohmann::json& json, const UpgradeResourceVO& record) {
  // Base part first: if it assigns the whole object, keys written before it would be lost.
  to_json(json, static_cast<const NorvaneResourceVO&>(record));
  json["_resourceImage"] = record._resourceImage;
  json["_maxNumber"] = record._maxNumber;
  json["_resourcePrices"] = record._resourcePrices;
  json["nameOnUI"] = record.nameOnUI;
  json["description"] = record.description;
}

void from_json(const nlohmann::json& json, UpgradeResourceVO& record) {
  from_json(json, static_cast<NorvaneResourceVO&>(record));
  record._resourceImage = json.value("_resourceImage", record._resourceImage);
  // The fallback covers only an absent key; a value of an unconvertible type throws.
  record._maxNumber = json.value("_maxNumber", record._maxNumber);
  record._resourcePrices = json.value("_resourcePrices", record._resourcePrices);
  record.nameOnUI = json.value("nameOnUI", record.nameOnUI);
  record.description = json.value("description", record.description);
}

}  // namespace crag
