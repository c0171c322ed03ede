/*
 * Converts a stage record to and from JSON, adding its two sprite names to the base record's
 * fields.
 */
#include "framework/resources/StageResourceVO.h"

namespace crag {

void to_json(nlohmann::json& json, const StageResourceVO& record) {
  // Must run before the lines below, since the base call replaces the whole JSON value.
  to_json(json, static_cast<const NorvaneResourceVO&>(record));
  json["_resourceImage"] = record._resourceImage;
  json["garageThumbnail"] = record.garageThumbnail;
}

void from_json(const nlohmann::json& json, StageResourceVO& record) {
  // The cast picks the base overload and so avoids endless recursion.
  from_json(json, static_cast<NorvaneResourceVO&>(record));
  record._resourceImage = json.value("_resourceImage", record._resourceImage);
  record.garageThumbnail = json.value("garageThumbnail", record.garageThumbnail);
}

}  // namespace crag
