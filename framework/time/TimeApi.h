#pragma once
// One network time endpoint: a label and its address.

#include <string>

#include <nlohmann/json.hpp>

namespace crag {

struct TimeApi {
  std::string api;  // label; "timeapi" answers in its own field
  std::string url;
};

inline void from_json(const nlohmann::json& json, TimeApi& endpoint) {
  endpoint.api = json.value("api", std::string());
  endpoint.url = json.value("url", std::string());
}

}  // namespace crag
