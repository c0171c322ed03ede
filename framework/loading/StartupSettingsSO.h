#pragma once
// Start-up settings shared by every step that waits on the network or an SDK (assets/config/startup.json).

#include <string>

#include <nlohmann/json.hpp>

#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class StartupSettingsSO : public DirtyScriptableObject {
 public:
  static constexpr float DefaultStepTimeoutSeconds = 5.f;

  // Real seconds a waiting step gives the network or an SDK before it carries on with its defaults.
  float stepTimeoutSeconds = DefaultStepTimeoutSeconds;
  // Where the remote-configuration service fetches from (http or https); empty: nowhere, the defaults stand.
  std::string remoteConfigUrl;
  // The maker's privacy-policy page, opened from the privacy gate's link.
  std::string privacyPolicyUrl = "https://crag.example/privacy";
};

inline void from_json(const nlohmann::json& json, StartupSettingsSO& settings) {
  settings.stepTimeoutSeconds = json.value("stepTimeoutSeconds", settings.stepTimeoutSeconds);
  if (!(settings.stepTimeoutSeconds > 0.f)) settings.stepTimeoutSeconds = StartupSettingsSO::DefaultStepTimeoutSeconds;
  settings.remoteConfigUrl = json.value("remoteConfigUrl", settings.remoteConfigUrl);
  settings.privacyPolicyUrl = json.value("privacyPolicyUrl", settings.privacyPolicyUrl);
}

}  // namespace crag
