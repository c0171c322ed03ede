/*
 * Fixes in one place the text keys under which an event's values are stored and found. A key given
 * to CustomEventData::Add is matched by Find with an exact, case-sensitive comparison, and
 * EventSaveSystem writes it as the JSON member name. Changing a literal here therefore does not
 * rename what is already in a queue file: those events come back under the old spelling.
 */
#pragma once
// The names of the analytics events' parameters.

#include <string_view>

namespace crag {

// Static constexpr members are implicitly inline, so many source files can include this header
// without duplicate definitions. Each view points at a string literal, which lives as long as the
// program, so a view may be kept without copying the text.
struct CustomEventParameters {
  // Session block (the names equal their settings keys).
  static constexpr std::string_view SessionId = "session_id";
  static constexpr std::string_view SessionPlayCount = "session_play_count";
  // The capitals are part of the key: a lookup of "play_count" would not match it, and
  // session_play_count above is a separate parameter.
  static constexpr std::string_view PlayCount = "Play_Count";
  // Tail of every event.
  static constexpr std::string_view EventFiredTimeStamp = "event_fired_time_stamp";
  static constexpr std::string_view EventsSentOffline = "events_sent_offline";
  // From the settings store.
  static constexpr std::string_view StageId = "stage_id";
  // These two keys differ from purchased_stage_id and purchased_vehicle_id below, so one event can
  // hold both kinds and Find, which stops at the first match, still tells them apart.
  static constexpr std::string_view VehicleId = "vehicle_id";
  // Run summary.
  static constexpr std::string_view LevelId = "level_id";
  static constexpr std::string_view UniqueLevelId = "unique_level_id";
  static constexpr std::string_view MissedFuelPositions = "missed_fuel_positions";
  static constexpr std::string_view CoinEarned = "coin_earned";
  static constexpr std::string_view DiamondEarned = "diamond_earned";
  static constexpr std::string_view NumBackFlip = "num_back_flip";
  static constexpr std::string_view NumFrontFlip = "num_front_flip";
  static constexpr std::string_view NumAirTime = "num_air_time";
  static constexpr std::string_view MeterInGame = "meter_in_game";
  static constexpr std::string_view FailCause = "fail_cause";
  static constexpr std::string_view NumFuelCollected = "num_fuel_collected";
  static constexpr std::string_view FuelPercentage = "fuel_percentage";
  static constexpr std::string_view LevelFailPoint = "level_fail_point";
  // The three keys ending in _coins extend num_back_flip, num_front_flip and num_air_time above.
  // Compare whole names, as Find does; a prefix test would confuse the two groups.
  static constexpr std::string_view NumBackFlipCoins = "num_back_flip_coins";
  static constexpr std::string_view NumFrontFlipCoins = "num_front_flip_coins";
  static constexpr std::string_view NumAirTimeCoins = "num_air_time_coins";
  static constexpr std::string_view LevelBonusCoins = "level_bonus_coins";
  static constexpr std::string_view EndType = "end_type";
  // The rest of the catalogue.
  static constexpr std::string_view TimeSinceLaunch = "time_since_launch";
  static constexpr std::string_view RemoteConfigVersion = "remote_config_version";
  static constexpr std::string_view LastOpenScreenName = "last_open_screen_name";
  static constexpr std::string_view CoinAmount = "coin_amount";
  // Numbered keys stand in for a list: an EventValue holds a single number or text, and the queue
  // reader refuses a file in which a parameter is an array or object.
  static constexpr std::string_view UpgradeTypeOne = "upgrade_type_one";
  static constexpr std::string_view UpgradeTypeTwo = "upgrade_type_two";
  static constexpr std::string_view UpgradeTypeThree = "upgrade_type_three";
  static constexpr std::string_view UpgradeTypeFour = "upgrade_type_four";
  static constexpr std::string_view TimeSpent = "time_spent";
  static constexpr std::string_view BoosterType = "booster_type";
  static constexpr std::string_view CalledOn = "called_on";
  static constexpr std::string_view BoosterTypeOne = "booster_type_one";
  // The suffix ties this key to booster_type_one, as Two ties the next pair; nothing else in the
  // event links a type to its amount.
  static constexpr std::string_view RemainingBoosterAmountOne = "remaining_booster_amount_one";
  static constexpr std::string_view BoosterTypeTwo = "booster_type_two";
  static constexpr std::string_view RemainingBoosterAmountTwo = "remaining_booster_amount_two";
  static constexpr std::string_view PurchaseType = "purchase_type";
  static constexpr std::string_view ResourceSpent = "resource_spent";
  static constexpr std::string_view CarAttributeType = "car_attribute_type";
  static constexpr std::string_view PurchasedStageName = "purchased_stage_name";
  static constexpr std::string_view PurchasedStageId = "purchased_stage_id";
  static constexpr std::string_view CoinAmountPrePurchase = "coin_amount_pre_purchase";
  static constexpr std::string_view CoinAmountPostPurchase = "coin_amount_post_purchase";
  static constexpr std::string_view PurchasedVehicleId = "purchased_vehicle_id";
  static constexpr std::string_view PurchasedVehicleName = "purchased_vehicle_name";
  static constexpr std::string_view PackageName = "package_name";
  static constexpr std::string_view ResourceType = "resource_type";
  static constexpr std::string_view ResourceEarned = "resource_earned";
  static constexpr std::string_view RewardedAdType = "rewarded_ad_type";
  static constexpr std::string_view AdValue = "ad_value";
  static constexpr std::string_view DayCount = "day_count";
  static constexpr std::string_view DailyRewardNotificationType = "daily_reward_notification_type";
  static constexpr std::string_view LastLoginNotificationDay = "last_login_notification_day";
  static constexpr std::string_view NotificationPermissionGranted = "notification_permission_granted";
  static constexpr std::string_view ScreenOpened = "screen_opened";
  // EventValue has no boolean alternative and the queue reader rejects JSON true and false, so a
  // yes-or-no value has to travel as a number or a text.
  static constexpr std::string_view IsInMainMenu = "is_in_main_menu";
  static constexpr std::string_view PreviousSoundVolume = "previous_sound_volume";
  static constexpr std::string_view NewSoundVolume = "new_sound_volume";
  static constexpr std::string_view PreviousMusicVolume = "previous_music_volume";
  static constexpr std::string_view NewMusicVolume = "new_music_volume";
  static constexpr std::string_view QualityLevel = "quality_level";
};

}  // namespace crag
