/*
 * Gives each analytics event one spelling shared by the code that raises it and the data that is
 * kept. For a queued event the name is stored in CustomEventData::EventName, written to the queue
 * file as text and read back without being checked against this list, so an event queued before a
 * literal changes keeps its old name.
 */
#pragma once
// The names of the analytics events, as the analytics service receives them.

#include <string_view>

namespace crag {

struct CustomEvents {
  static constexpr std::string_view IconClick = "iconClick";
  static constexpr std::string_view SessionLaunch = "sessionLaunch";
  static constexpr std::string_view ApplicationLostFocus = "applicationLostFocus";
  static constexpr std::string_view ApplicationGainedFocus = "applicationGainedFocus";
  static constexpr std::string_view ApplicationLostInGame = "applicationLostInGame";
  static constexpr std::string_view StageFail = "stageFail";
  static constexpr std::string_view StageRestart = "stageRestart";
  static constexpr std::string_view StageQuit = "stageQuit";
  static constexpr std::string_view StageStart = "stageStart";
  static constexpr std::string_view StagePause = "stagePause";
  static constexpr std::string_view BoosterUsed = "boosterUsed";
  static constexpr std::string_view TotalBoostersRemaining = "totalBoostersRemaining";
  static constexpr std::string_view BuyBooster = "buyBooster";
  static constexpr std::string_view BuyUpgrade = "buyUpgrade";
  static constexpr std::string_view BuyStage = "buyStage";
  static constexpr std::string_view BuyVehicle = "buyVehicle";
  // This name is in snake case while its neighbours are in camel case; the literal is what gets
  // sent, so making the style uniform would create a different event.
  static constexpr std::string_view InAppPurchase = "in_app_purchase";
  static constexpr std::string_view MainMenuRewardedSeen = "mainMenuRewardedSeen";
  static constexpr std::string_view StageEndRewardedSeen = "stageEndRewardedSeen";
  // A separate event from mainMenuRewardedSeen and stageEndRewardedSeen, not a total of them:
  // nothing here derives one name from another.
  static constexpr std::string_view RewardedSeen = "rewardedSeen";
  static constexpr std::string_view InterstitialSeen = "interstitialSeen";
  static constexpr std::string_view DailyRewardClaimed = "dailyRewardClaimed";
  static constexpr std::string_view DailyRewardNotificationClicked = "dailyRewardNotificationClicked";
  static constexpr std::string_view LastLoginNotificationClicked = "lastLoginNotificationClicked";
  static constexpr std::string_view NotificationPermissionResult = "notificationPermissionResult";
  static constexpr std::string_view ScreenOpenedFirstTime = "screenOpenedFirstTime";
  static constexpr std::string_view Settings = "settings";
  // Sent straight through the analytics service by the ad-network adapter; never queued.
  static constexpr std::string_view CustomInterstitialAdImpression = "custom_interstitial_ad_impression";
  // As these three names bypass the queue, they are not expected among the events EventSaveSystem
  // loads.
  static constexpr std::string_view CustomRewardedAdImpression = "custom_rewarded_ad_impression";
  static constexpr std::string_view CustomAdImpression = "custom_ad_impression";
};

}  // namespace crag
