#pragma once
// Keys of the settings store shared between subsystems. Owners of other keys (resources, timers, progress,
// statistics, session counters) keep them next to their own code.

#include <string_view>

namespace crag {

class CustomSaveParameters {
 public:
  static constexpr std::string_view StageIndex = "stage_index";              // int, default 0
  static constexpr std::string_view VehicleIndex = "vehicle_index";          // int, default 0
  static constexpr std::string_view DailyRewardCurrentDayIndex = "Daily_Reward_Current_Day_Index";
  static constexpr std::string_view DailyRewardLastClaimedDayIndex = "Daily_Reward_Last_Claimed_Day_Index";
  static constexpr std::string_view ActiveLevel = "active_level";            // int, default 0
  static constexpr std::string_view ActiveLevelUniqueId = "active_level_unique_id";  // int, default 0
  static constexpr std::string_view PlayCount = "Play_Count";                // int, default 0
  static constexpr std::string_view FailCount = "Fail_Count";                // int, default 0
  static constexpr std::string_view UnlockedBoosterIndex = "unlocked_booster_index";  // int, default 0
  // Prefix: the stage index is appended by the users of the key.
  static constexpr std::string_view StageAchievementIndex = "stage_achievement_index_";
  static constexpr std::string_view SelectedBoosterId = "selected_booster_id";  // string, default "Jump"
  static constexpr std::string_view LevelStartPoint = "level_start_point";      // float
  static constexpr std::string_view PrivacyPolicyAccepted = "privacy_policy_accepted";  // bool
  static constexpr std::string_view TutorialFinished = "tutorial_finished";              // bool
  static constexpr std::string_view NotificationPermissionChecked = "notification_permission_checked";  // bool
  static constexpr std::string_view StageScreenOpenedFirstTime = "stage_screen_opened_first_time";    // bool
  static constexpr std::string_view InAppScreenOpenedFirstTime = "in_app_screen_opened_first_time";   // bool
  static constexpr std::string_view LatestFailCountWhereUpgradeWasPurchased =
      "latest_fail_count_where_upgrade_was_purchased";  // int
  static constexpr std::string_view DefaultResourceGiven = "default_resource_given";  // bool
  static constexpr std::string_view QualityLevel = "quality_level";    // int
  static constexpr std::string_view QualityOption = "quality_option";  // int
};

}  // namespace crag
