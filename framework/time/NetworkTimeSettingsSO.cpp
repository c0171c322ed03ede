/*
 * Fills the network time settings from JSON, keeping just the endpoints that have a url string and
 * making sure both time-outs end up above zero.
 */
#include "framework/time/NetworkTimeSettingsSO.h"

#include "engine/log/Log.h"

namespace crag {

void from_json(const nlohmann::json& json, NetworkTimeSettingsSO& settings) {
  // Cleared first, so reading into a filled object replaces its endpoints instead of adding to
  // them.
  settings.timeURLs.clear();
  if (auto list = json.find("timeURLs"); list != json.end() && list->is_array()) {
    for (const nlohmann::json& entry : *list) {
      if (!entry.is_object() || !entry.contains("url") || !entry["url"].is_string()) {
        engine::Log::Warning("Network time settings: skipping an endpoint without a url ({})", entry.dump());
        continue;
      }
      settings.timeURLs.push_back(entry.get<TimeApi>());
    }
  }
  settings.requestTimeoutSeconds = json.value("requestTimeoutSeconds", settings.requestTimeoutSeconds);
  settings.totalTimeoutSeconds = json.value("totalTimeoutSeconds", settings.totalTimeoutSeconds);
  // Written as a negated comparison so that NaN falls back to the default along with zero and
  // negative values.
  if (!(settings.requestTimeoutSeconds > 0.f)) {
    settings.requestTimeoutSeconds = NetworkTimeSettingsSO::DefaultRequestTimeoutSeconds;
  }
  if (!(settings.totalTimeoutSeconds > 0.f)) settings.totalTimeoutSeconds = NetworkTimeSettingsSO::DefaultTotalTimeoutSeconds;
}

}  // namespace crag
