/*
 * Carries the ad-unit strings from JSON to whoever places ad requests: from_json fills the public
 * fields, and the const accessors lend them out by reference, so a caller that outlives the config
 * must copy.
 */
#pragma once
// The ad-unit identifiers of the two ad kinds per platform (assets/config/ad_config.json); designer data.
// This build reads the Android pair.

#include <string>

#include <nlohmann/json.hpp>

#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class NorvaneAdConfigSO : public DirtyScriptableObject {
 public:
  [[nodiscard]] const std::string& AndroidAppUnitID() const { return _androidAppUnitID; }
  [[nodiscard]] const std::string& IosAppUnitID() const { return _iosAppUnitID; }
  [[nodiscard]] const std::string& RewardedAndroidAppUnitID() const { return _rewardedAndroidAppUnitID; }
  [[nodiscard]] const std::string& RewardedIosAppUnitID() const { return _rewardedIosAppUnitID; }

  std::string _androidAppUnitID;
  std::string _iosAppUnitID;
  std::string _rewardedAndroidAppUnitID;
  std::string _rewardedIosAppUnitID;
};

// Each key is optional: the field's present value is the fallback, so a missing key leaves that
// field unchanged. A key that is present with a non-string value, null included, makes value()
// throw.
inline void from_json(const nlohmann::json& json, NorvaneAdConfigSO& config) {
  config._androidAppUnitID = json.value("_androidAppUnitID", config._androidAppUnitID);
  config._iosAppUnitID = json.value("_iosAppUnitID", config._iosAppUnitID);
  config._rewardedAndroidAppUnitID = json.value("_rewardedAndroidAppUnitID", config._rewardedAndroidAppUnitID);
  config._rewardedIosAppUnitID = json.value("_rewardedIosAppUnitID", config._rewardedIosAppUnitID);
}

}  // namespace crag
