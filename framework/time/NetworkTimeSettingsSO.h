#pragma once
// Where network time comes from (assets/config/network_time.json):
//   { "timeURLs": [{"api": "worldtimeapi", "url": "https://..."}],
//     "requestTimeoutSeconds": 3, "totalTimeoutSeconds": 5 }
// Endpoints are asked in list order; each gets requestTimeoutSeconds, and the whole query ends within
// totalTimeoutSeconds of real time, whatever the endpoints do.

#include <vector>

#include <nlohmann/json.hpp>

#include "framework/time/TimeApi.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class NetworkTimeSettingsSO : public DirtyScriptableObject {
 public:
  static constexpr float DefaultRequestTimeoutSeconds = 3.f;
  static constexpr float DefaultTotalTimeoutSeconds = 5.f;

  std::vector<TimeApi> timeURLs;
  float requestTimeoutSeconds = DefaultRequestTimeoutSeconds;
  float totalTimeoutSeconds = DefaultTotalTimeoutSeconds;
};

void from_json(const nlohmann::json& json, NetworkTimeSettingsSO& settings);

}  // namespace crag
