#pragma once
// Where the cross-promotion lists live and how much of them is fetched (assets/config/inhouse_ads.json). The
// list of this app is InHouseAdServerUrl + bundle identifier + ".xml"; the base ends with a slash.

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/asset/ScriptableObject.h"

namespace crag {

class InHouseAdSettingsSO : public engine::ScriptableObject {
 public:
  std::string InHouseAdServerUrl = "https://ads.crag.example/lists/";
  float requestTimeoutSeconds = 10.f;
  std::size_t maxListBytes = 256u * 1024u;
  std::size_t maxPictureBytes = 2u * 1024u * 1024u;
};

inline void from_json(const nlohmann::json& json, InHouseAdSettingsSO& settings) {
  settings.InHouseAdServerUrl = json.value("InHouseAdServerUrl", settings.InHouseAdServerUrl);
  settings.requestTimeoutSeconds = json.value("requestTimeoutSeconds", settings.requestTimeoutSeconds);
  settings.maxListBytes = json.value("maxListBytes", settings.maxListBytes);
  settings.maxPictureBytes = json.value("maxPictureBytes", settings.maxPictureBytes);
}

}  // namespace crag
