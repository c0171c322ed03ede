#pragma once
// One row of the remote-configuration defaults: the key, its default as text, and notes for the designers.

#include <string>

#include <nlohmann/json.hpp>

namespace crag {

class RemoteConfigVO {
 public:
  [[nodiscard]] const std::string& Keys() const { return keys; }
  [[nodiscard]] const std::string& Real_Type() const { return real_Type; }
  [[nodiscard]] const std::string& RC_Type() const { return rc_Type; }
  [[nodiscard]] const std::string& Description() const { return description; }
  [[nodiscard]] const std::string& Default_Value() const { return default_Value; }
  [[nodiscard]] const std::string& Connected_Game_Value() const { return connected_Game_Value; }

  std::string keys;
  std::string real_Type;
  std::string rc_Type;
  std::string description;
  std::string default_Value;
  std::string connected_Game_Value;
};

// default_Value may be written in the asset as text or as any JSON value; a non-text value becomes its compact
// JSON text (so arrays and records can be authored as JSON, not as escaped strings).
void to_json(nlohmann::json& json, const RemoteConfigVO& row);
void from_json(const nlohmann::json& json, RemoteConfigVO& row);

}  // namespace crag
