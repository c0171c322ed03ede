#pragma once
// One product's remote override of what it grants, read from "In_App_Purchase_Data".

#include <string>

#include <nlohmann/json.hpp>

namespace crag {

struct ProductRemoteConfigVO {
  std::string ResourceName;
  int ResourceAmount = 0;
};

inline void from_json(const nlohmann::json& json, ProductRemoteConfigVO& record) {
  record.ResourceName = json.at("ResourceName").get<std::string>();
  record.ResourceAmount = json.at("ResourceAmount").get<int>();
}

}  // namespace crag
