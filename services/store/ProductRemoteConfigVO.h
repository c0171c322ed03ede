#pragma once
// One product's remote override of what it grants, read from "In_App_Purchase_Data".

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace crag {

// The amount is read whole, wider than a pack's amount, so an amount past it is refused rather than wrapped.
struct ProductRemoteConfigVO {
  std::string ResourceName;
  std::int64_t ResourceAmount = 0;
};

inline void from_json(const nlohmann::json& json, ProductRemoteConfigVO& record) {
  record.ResourceName = json.at("ResourceName").get<std::string>();
  record.ResourceAmount = json.at("ResourceAmount").get<std::int64_t>();
}

}  // namespace crag
