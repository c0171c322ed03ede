/*
 * Names the text keys of the configuration values as compile-time constants, so a misspelled name
 * fails to build instead of missing its value at run time. The groups follow the kind a value is
 * meant to be read as: whole numbers, lists of whole numbers or fractions, a list of strings, and
 * JSON text. Nothing here enforces that kind; a constant holds only the key.
 */
#pragma once
// Keys of the remote-configuration values, read through RemoteConfigController.

#include <string_view>

namespace crag {

// The views point at string literals, which live for the whole run, and static constexpr members
// are implicitly inline, so many source files can include this header.
class RemoteConfigParameters {
 public:
  // int
  static constexpr std::string_view InterstitialAdDuration = "Interstitial_Ad_Duration";
  static constexpr std::string_view InterstitialRequestDelayDuration = "Interstitial_Request_Delay_Duration";
  static constexpr std::string_view InterstitialStartSession = "Interstitial_Start_Session";
  static constexpr std::string_view RewardedAdDuration = "Rewarded_Ad_Duration";
  static constexpr std::string_view RewardedRequestDelayDuration = "Rewarded_Request_Delay_Duration";
  static constexpr std::string_view BoosterWatchAdDuration = "Booster_Watch_Ad_Duration";
  static constexpr std::string_view MaxRewardedCoinLimit = "Max_Rewarded_Coin_Limit";
  static constexpr std::string_view NumberOfAvailableBoosters = "Number_Of_Available_Boosters";
  static constexpr std::string_view Version = "Version";
  static constexpr std::string_view RestartButtonUnlockCount = "Restart_Button_Unlock_Count";
  static constexpr std::string_view UpgradeUnlockProgress = "Upgrade_Unlock_Progress";
  static constexpr std::string_view BoosterUnlockProgress = "Booster_Unlock_Progress";
  static constexpr std::string_view DailyRewardStartSession = "Daily_Reward_Start_Session";
  // The two tutorial keys are all lower case, and they sit in the int group rather than in one for
  // flags. String comparison is case-sensitive, so "Tutorial_Enabled" would be a different key.
  static constexpr std::string_view TutorialEnabled = "tutorial_enabled";
  static constexpr std::string_view TutorialSkipGarageScreen = "tutorial_skip_garage_screen";
  // int arrays
  static constexpr std::string_view BoosterGiftAmounts = "Booster_Gift_Amounts";
  static constexpr std::string_view BoosterGiftPlayCounts = "Booster_Gift_Play_Counts";
  static constexpr std::string_view ShowRateUsSessions = "Show_Rate_Us_Sessions";
  static constexpr std::string_view StageLoopStartIndexes = "Stage_Loop_Start_Indexes";
  static constexpr std::string_view StagePrices = "Stage_Prices";
  // float arrays
  static constexpr std::string_view StageFloorMultipliers = "Stage_Floor_Multipliers";
  // "MinMax" stays one word in the key; splitting the constant's name at each capital would give a
  // different text.
  static constexpr std::string_view QualityMinMaxSpecs = "Quality_MinMax_Specs";
  static constexpr std::string_view QualitySelectionWeight = "Quality_Selection_Weight";
  // string array
  static constexpr std::string_view QualityGpuExceptions = "Quality_GPU_Exceptions";
  // JSON
  static constexpr std::string_view StageLevelJson = "Stage_Level_JSON";
  static constexpr std::string_view InAppPurchaseData = "In_App_Purchase_Data";
  static constexpr std::string_view VehicleUpgradeConfigs = "Vehicle_Upgrade_Configs";
  static constexpr std::string_view VehicleUpgradePrices = "Vehicle_Upgrade_Prices";
  static constexpr std::string_view DailyRewardData = "Daily_Reward_Data";
};

}  // namespace crag
