/*
 * Converts a booster record to and from JSON, leaving the shared fields to the base record's
 * functions.
 */
#include "framework/resources/BoosterResourceVO.h"

namespace crag {

void to_json(nlohmann::json& json, const BoosterResourceVO& record) {
  // The base goes first because it assigns a whole new object, which would wipe fields written
  // earlier. The cast selects the base overload; without it this function would call itself.
  to_json(json, static_cast<const NorvaneResourceVO&>(record));
  json["_resourceImage"] = record._resourceImage;
  json["_resourceDescription"] = record._resourceDescription;
}

void from_json(const nlohmann::json& json, BoosterResourceVO& record) {
  from_json(json, static_cast<NorvaneResourceVO&>(record));
  record._resourceImage = json.value("_resourceImage", record._resourceImage);
  record._resourceDescription = json.value("_resourceDescription", record._resourceDescription);
}

}  // namespace crag
