/*
 * Converts a defaults row to and from JSON, accepting any JSON value for a field but always
 * writing text.
 */
#include "framework/remoteconfig/RemoteConfigVO.h"

namespace crag {
namespace {

// An absent or null field gives the fallback. The number 5 becomes "5" and the list [1, 2] becomes
// "[1,2]".
std::string Text(const nlohmann::json& json, const char* field, const std::string& fallback) {
  auto it = json.find(field);
  if (it == json.end() || it->is_null()) return fallback;
  // Strings are taken directly because dump() would wrap them in quotes and escape their contents.
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

void to_json(nlohmann::json& json, const RemoteConfigVO& row) {
  json = {{"keys", row.keys},
          {"real_Type", row.real_Type},
          {"rc_Type", row.rc_Type},
          {"description", row.description},
          {"default_Value", row.default_Value},
          {"connected_Game_Value", row.connected_Game_Value}};
}

void from_json(const nlohmann::json& json, RemoteConfigVO& row) {
  row.keys = Text(json, "keys", row.keys);
  row.real_Type = Text(json, "real_Type", row.real_Type);
  row.rc_Type = Text(json, "rc_Type", row.rc_Type);
  row.description = Text(json, "description", row.description);
  row.default_Value = Text(json, "default_Value", row.default_Value);
  row.connected_Game_Value = Text(json, "connected_Game_Value", row.connected_Game_Value);
}

}  // namespace crag
