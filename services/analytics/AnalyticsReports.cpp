// The event catalogue: one report operation per event, each adding its parameters in catalogue order between the
// session block and the tail.
#include <string>

#include "engine/log/Log.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/analytics/CustomEventParameters.h"
#include "services/analytics/CustomEvents.h"

namespace crag {
namespace {

using E = CustomEvents;
using P = CustomEventParameters;

// The stage is taken from the settings store when the event is built, not from the caller. A
// report made after "stage_index" has changed therefore carries the new stage. The 0 is the
// fallback value for the read.
int StageId() { return SaveLoadController::GetInt("stage_index", 0); }
// Same rule as StageId: the value is whatever "vehicle_index" holds at the time of the report, so
// store a new selection before reporting anything that should carry it.
int VehicleId() { return SaveLoadController::GetInt("vehicle_index", 0); }

// Packs a list into one text value, since the run summary adds the whole list as a single
// parameter. For example {"12", "40", "95"} becomes "12;40;95", a single entry stays as it is, and
// an empty list gives an empty string. Entries are not escaped, so one that contains ';' can't be
// told apart from two entries.
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The separator goes before every entry but the first, which leaves none at the end. An empty
    // entry still gets its separator: {"a", "", "b"} gives "a;;b".
    if (i > 0) text += ';';
    text += parts[i];
  }
  return text;
}

// Copies the characters into an owned string. The caller's view may point at a temporary buffer,
// while an event that can't be sent at once is kept for later, so its values must not depend on
// that buffer.
std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

// Appends the run's figures to an event that already has its session block. It is shared by
// ApplicationLostInGame and SendRunEnd, so a parameter added, removed or moved here changes the
// lost-in-game, fail, restart and quit events together. Many neighbouring arguments have the same
// type, so the compiler won't notice two that are swapped in a call.
void AnalyticsLogger::AddRunSummary(CustomEventData& event, int levelId, int uniqueLevelId,
                                    const std::vector<std::string>& missedFuelPositions, int coinEarned,
                                    int numBackFlip, int numFrontFlip, int numAirTime, float meterInGame,
                                    std::string_view failCause, int numFuelCollected, float fuelPercentage,
                                    float levelFailPoint, int numBackFlipCoins, int numFrontFlipCoins,
                                    int numAirTimeCoins, int levelBonusCoins, int diamondEarned) {
  event.Add(P::LevelId, levelId);
  event.Add(P::UniqueLevelId, uniqueLevelId);
  event.Add(P::MissedFuelPositions, Joined(missedFuelPositions));
  event.Add(P::CoinEarned, coinEarned);
  // Diamonds come last in the argument list but are added here, right after the coins. The order
  // of the Add calls is the catalogue order, and it does not follow the signature.
  event.Add(P::DiamondEarned, diamondEarned);
  event.Add(P::NumBackFlip, numBackFlip);
  event.Add(P::NumFrontFlip, numFrontFlip);
  event.Add(P::NumAirTime, numAirTime);
  event.Add(P::MeterInGame, meterInGame);
  event.Add(P::FailCause, Text(failCause));
  event.Add(P::NumFuelCollected, numFuelCollected);
  event.Add(P::FuelPercentage, fuelPercentage);
  event.Add(P::LevelFailPoint, levelFailPoint);
  event.Add(P::NumBackFlipCoins, numBackFlipCoins);
  event.Add(P::NumFrontFlipCoins, numFrontFlipCoins);
  event.Add(P::NumAirTimeCoins, numAirTimeCoins);
  event.Add(P::LevelBonusCoins, levelBonusCoins);
}

// The only report that uses the IdOnly session block, and it adds no values of its own. The event
// goes straight from Begin to Send, which adds the tail.
void AnalyticsLogger::IconClicked() { Send(Begin(E::IconClick, SessionBlock::IdOnly)); }

// Must run before the session's other reports, because it settles the session id and the session
// play count in the settings store, where later events read their session block. The event is
// built by hand from the values worked out here instead of through Begin.
void AnalyticsLogger::SessionLaunch(float timeSinceLaunch, int remoteConfigVersion) {
  const int playCount = SaveLoadController::GetInt(P::PlayCount, 0);
  int sessionId = SaveLoadController::GetInt(P::SessionId, 0);
  // The id advances only if the stored play count is not 0, so launches before the first run share
  // one id. With play count 0 and id 0, the id stays 0 and nothing is written; with play count 3
  // and id 4, id 5 is stored and reported.
  if (playCount != 0) {
    ++sessionId;
    // Stored before the event is built, so the settings store and this event agree on the id.
    // P::SessionId serves both as the settings key and as the parameter name, so renaming it would
    // also lose the stored value.
    SaveLoadController::SetInt(P::SessionId, sessionId);
  }
  // Reset on every launch, even when the id did not advance. It has to come before the read below,
  // otherwise the launch event would report the previous session's count.
  SaveLoadController::SetInt(P::SessionPlayCount, 0);
  CustomEventData event{std::string(E::SessionLaunch), {}};
  event.Add(P::SessionId, sessionId);
  event.Add(P::PlayCount, playCount);
  event.Add(P::SessionPlayCount, SaveLoadController::GetInt(P::SessionPlayCount, 0));
  event.Add(P::TimeSinceLaunch, timeSinceLaunch);
  event.Add(P::RemoteConfigVersion, remoteConfigVersion);
  // Send does its work inside this argument, so removing the log line would also remove the event.
  // Its result only picks the message: true means sent, false means not sent now.
  engine::Log::Info(Send(std::move(event)) ? "Session Launch Event Saved Locally Online"
                                           : "Events are Saved Locally Offline");
}

// Only builds and sends the event. Handing the offline queue to the background job is a separate
// operation, HandOffSavedEvents.
void AnalyticsLogger::ApplicationLostFocus(std::string_view lastOpenScreenName) {
  CustomEventData event = Begin(E::ApplicationLostFocus, SessionBlock::Full);
  event.Add(P::LastOpenScreenName, Text(lastOpenScreenName));
  Send(std::move(event));
}

// Counterpart of ApplicationLostFocus, with the same parameters in the same order, so the two
// events differ only in name.
void AnalyticsLogger::ApplicationGainedFocus(std::string_view lastOpenScreenName) {
  CustomEventData event = Begin(E::ApplicationGainedFocus, SessionBlock::Full);
  event.Add(P::LastOpenScreenName, Text(lastOpenScreenName));
  Send(std::move(event));
}

// Carries the same run summary as the fail, restart and quit events but has no end type, which is
// why it calls AddRunSummary directly and not SendRunEnd.
void AnalyticsLogger::ApplicationLostInGame(int levelId, int uniqueLevelId,
                                            const std::vector<std::string>& missedFuelPositions, int coinEarned,
                                            int numBackFlip, int numFrontFlip, int numAirTime, float meterInGame,
                                            std::string_view failCause, int numFuelCollected, float fuelPercentage,
                                            float levelFailPoint, int numBackFlipCoins, int numFrontFlipCoins,
                                            int numAirTimeCoins, int levelBonusCoins, int diamondEarned) {
  CustomEventData event = Begin(E::ApplicationLostInGame, SessionBlock::Full);
  AddRunSummary(event, levelId, uniqueLevelId, missedFuelPositions, coinEarned, numBackFlip, numFrontFlip, numAirTime,
                meterInGame, failCause, numFuelCollected, fuelPercentage, levelFailPoint, numBackFlipCoins,
                numFrontFlipCoins, numAirTimeCoins, levelBonusCoins, diamondEarned);
  Send(std::move(event));
}

// Common path of StageFail, StageRestart and StageQuit, which differ only in the event name they
// pass. Event name and end type are neighbouring views of the same type, so keep their order in
// any new call.
void AnalyticsLogger::SendRunEnd(std::string_view eventName, std::string_view endType, int levelId, int uniqueLevelId,
                                 const std::vector<std::string>& missedFuelPositions, int coinEarned, int numBackFlip,
                                 int numFrontFlip, int numAirTime, float meterInGame, std::string_view failCause,
                                 int numFuelCollected, float fuelPercentage, float levelFailPoint,
                                 int numBackFlipCoins, int numFrontFlipCoins, int numAirTimeCoins,
                                 int levelBonusCoins, int diamondEarned) {
  CustomEventData event = Begin(eventName, SessionBlock::Full);
  AddRunSummary(event, levelId, uniqueLevelId, missedFuelPositions, coinEarned, numBackFlip, numFrontFlip, numAirTime,
                meterInGame, failCause, numFuelCollected, fuelPercentage, levelFailPoint, numBackFlipCoins,
                numFrontFlipCoins, numAirTimeCoins, levelBonusCoins, diamondEarned);
  // The end type follows the whole summary although it comes near the front of the argument list.
  // It is the caller's text and is not checked against the event name.
  event.Add(P::EndType, Text(endType));
  // Send takes the event by value, so it is moved in and must not be used after this call. The
  // other reports end the same way.
  Send(std::move(event));
}

void AnalyticsLogger::StageFail(std::string_view endType, int levelId, int uniqueLevelId,
                                const std::vector<std::string>& missedFuelPositions, int coinEarned, int numBackFlip,
                                int numFrontFlip, int numAirTime, float meterInGame, std::string_view failCause,
                                int numFuelCollected, float fuelPercentage, float levelFailPoint,
                                int numBackFlipCoins, int numFrontFlipCoins, int numAirTimeCoins, int levelBonusCoins,
                                int diamondEarned) {
  SendRunEnd(E::StageFail, endType, levelId, uniqueLevelId, missedFuelPositions, coinEarned, numBackFlip, numFrontFlip,
             numAirTime, meterInGame, failCause, numFuelCollected, fuelPercentage, levelFailPoint, numBackFlipCoins,
             numFrontFlipCoins, numAirTimeCoins, levelBonusCoins, diamondEarned);
}

void AnalyticsLogger::StageRestart(std::string_view endType, int levelId, int uniqueLevelId,
                                   const std::vector<std::string>& missedFuelPositions, int coinEarned,
                                   int numBackFlip, int numFrontFlip, int numAirTime, float meterInGame,
                                   std::string_view failCause, int numFuelCollected, float fuelPercentage,
                                   float levelFailPoint, int numBackFlipCoins, int numFrontFlipCoins,
                                   int numAirTimeCoins, int levelBonusCoins, int diamondEarned) {
  SendRunEnd(E::StageRestart, endType, levelId, uniqueLevelId, missedFuelPositions, coinEarned, numBackFlip,
             numFrontFlip, numAirTime, meterInGame, failCause, numFuelCollected, fuelPercentage, levelFailPoint, numBackFlipCoins,
             numFrontFlipCoins, numAirTimeCoins, levelBonusCoins, diamondEarned);
}

void AnalyticsLogger::StageQuit(std::string_view endType, int levelId, int uniqueLevelId,
                                const std::vector<std::string>& missedFuelPositions, int coinEarned, int numBackFlip,
                                int numFrontFlip, int numAirTime, float meterInGame, std::string_view failCause,
                                int numFuelCollected, float fuelPercentage, float levelFailPoint,
                                int numBackFlipCoins, int numFrontFlipCoins, int numAirTimeCoins, int levelBonusCoins,
                                int diamondEarned) {
  SendRunEnd(E::StageQuit, endType, levelId, uniqueLevelId, missedFuelPositions, coinEarned, numBackFlip, numFrontFlip,
             numAirTime, meterInGame, failCause, numFuelCollected, fuelPercentage, levelFailPoint, numBackFlipCoins,
             numFrontFlipCoins, numAirTimeCoins, levelBonusCoins, diamondEarned);
}

// Coins and upgrade levels come from the caller, while stage and vehicle are read from the
// settings store. The selection must therefore be stored before the start is reported.
void AnalyticsLogger::StageStart(int coinAmount, int upgradeOne, int upgradeTwo, int upgradeThree, int upgradeFour) {
  CustomEventData event = Begin(E::StageStart, SessionBlock::Full);
  event.Add(P::CoinAmount, coinAmount);
  event.Add(P::StageId, StageId());
  event.Add(P::VehicleId, VehicleId());
  event.Add(P::UpgradeTypeOne, upgradeOne);
  event.Add(P::UpgradeTypeTwo, upgradeTwo);
  event.Add(P::UpgradeTypeThree, upgradeThree);
  event.Add(P::UpgradeTypeFour, upgradeFour);
  Send(std::move(event));
}

// Both figures are passed on as given; nothing here measures time or distance. The stage comes
// from the settings store because the caller does not supply it.
void AnalyticsLogger::StagePause(float meterInGame, float timeSpent) {
  CustomEventData event = Begin(E::StagePause, SessionBlock::Full);
  event.Add(P::StageId, StageId());
  event.Add(P::MeterInGame, meterInGame);
  event.Add(P::TimeSpent, timeSpent);
  Send(std::move(event));
}

// Reports two sources side by side: the stage index from the settings store and the level ids from
// the caller. They are not compared with each other.
void AnalyticsLogger::BoosterUsed(int levelId, int uniqueLevelId, std::string_view boosterType, float meterInGame) {
  CustomEventData event = Begin(E::BoosterUsed, SessionBlock::Full);
  event.Add(P::StageId, StageId());
  event.Add(P::LevelId, levelId);
  event.Add(P::UniqueLevelId, uniqueLevelId);
  event.Add(P::BoosterType, Text(boosterType));
  event.Add(P::MeterInGame, meterInGame);
  Send(std::move(event));
}

// The arguments list both types and then both counts, but the event pairs each type with its
// count. With types "A" and "B" and counts 2 and 5, the order is A, 2, B, 5.
void AnalyticsLogger::TotalBoostersRemained(std::string_view calledOn, std::string_view firstBoosterType,
                                            std::string_view secondBoosterType, int firstRemaining,
                                            int secondRemaining) {
  CustomEventData event = Begin(E::TotalBoostersRemaining, SessionBlock::Full);
  event.Add(P::StageId, StageId());
  event.Add(P::CalledOn, Text(calledOn));
  event.Add(P::BoosterTypeOne, Text(firstBoosterType));
  event.Add(P::RemainingBoosterAmountOne, firstRemaining);
  event.Add(P::BoosterTypeTwo, Text(secondBoosterType));
  event.Add(P::RemainingBoosterAmountTwo, secondRemaining);
  Send(std::move(event));
}

void AnalyticsLogger::BuyBooster(std::string_view boosterType, std::string_view purchaseType, float resourceSpent) {
  // The only report that asks for the PlayCountFirst block; the other purchase reports use Full.
  // Switching it to Full would change how this event's session block is laid out.
  CustomEventData event = Begin(E::BuyBooster, SessionBlock::PlayCountFirst);
  event.Add(P::BoosterType, Text(boosterType));
  event.Add(P::PurchaseType, Text(purchaseType));
  event.Add(P::ResourceSpent, resourceSpent);
  Send(std::move(event));
}

// The vehicle is not an argument: the upgrade is attributed to the one selected in the settings
// store, so report it before the selection changes.
void AnalyticsLogger::BuyUpgrade(std::string_view vehicleAttribute, std::string_view purchaseType,
                                 float resourceSpent) {
  CustomEventData event = Begin(E::BuyUpgrade, SessionBlock::Full);
  event.Add(P::VehicleId, VehicleId());
  event.Add(P::CarAttributeType, Text(vehicleAttribute));
  event.Add(P::PurchaseType, Text(purchaseType));
  event.Add(P::ResourceSpent, resourceSpent);
  Send(std::move(event));
}

// The stage id given here is the one bought and goes out under its own parameter name. The
// currently selected stage is not reported, only the selected vehicle.
void AnalyticsLogger::BuyStage(std::string_view stageName, int stageId, float coinsBefore, float coinsAfter) {
  CustomEventData event = Begin(E::BuyStage, SessionBlock::Full);
  event.Add(P::VehicleId, VehicleId());
  event.Add(P::PurchasedStageName, Text(stageName));
  event.Add(P::PurchasedStageId, stageId);
  // Both balances come from the caller and no price is derived from them. A purchase that takes
  // 500 coins down to 200 is reported as 500 and 200, so the caller must note the first value
  // before it deducts the coins.
  event.Add(P::CoinAmountPrePurchase, coinsBefore);
  event.Add(P::CoinAmountPostPurchase, coinsAfter);
  Send(std::move(event));
}

// Here the id and name are those of the vehicle bought, passed by the caller, so the settings
// store is not asked for the selected one.
void AnalyticsLogger::BuyVehicle(float coinsBefore, float coinsAfter, int vehicleId, std::string_view vehicleName) {
  CustomEventData event = Begin(E::BuyVehicle, SessionBlock::Full);
  event.Add(P::PurchasedVehicleId, vehicleId);
  event.Add(P::PurchasedVehicleName, Text(vehicleName));
  event.Add(P::CoinAmountPrePurchase, coinsBefore);
  event.Add(P::CoinAmountPostPurchase, coinsAfter);
  Send(std::move(event));
}

// Reports what the purchase gave the player, not what it cost: no price or currency is added.
void AnalyticsLogger::InAppPurchase(std::string_view packageName, std::string_view resourceType,
                                    float resourceEarned) {
  CustomEventData event = Begin(E::InAppPurchase, SessionBlock::Full);
  event.Add(P::PackageName, Text(packageName));
  event.Add(P::ResourceType, Text(resourceType));
  event.Add(P::ResourceEarned, resourceEarned);
  Send(std::move(event));
}

void AnalyticsLogger::MainMenuRewardedSeen(std::string_view rewardedAdType) {
  CustomEventData event = Begin(E::MainMenuRewardedSeen, SessionBlock::Full);
  event.Add(P::RewardedAdType, Text(rewardedAdType));
  Send(std::move(event));
}

// Separate from RewardedSeen, which carries the ad value where this one carries the reward.
// Neither report triggers the other.
void AnalyticsLogger::StageEndRewardedSeen(int levelId, int uniqueLevelId, std::string_view resourceType,
                                           float resourceEarned) {
  CustomEventData event = Begin(E::StageEndRewardedSeen, SessionBlock::Full);
  event.Add(P::StageId, StageId());
  event.Add(P::LevelId, levelId);
  event.Add(P::UniqueLevelId, uniqueLevelId);
  event.Add(P::ResourceType, Text(resourceType));
  event.Add(P::ResourceEarned, resourceEarned);
  Send(std::move(event));
}

// The ad value stays a double all the way into the event, unlike the float amounts elsewhere, so
// it is not rounded to float precision on the way.
void AnalyticsLogger::RewardedSeen(double adValue, int levelId, int uniqueLevelId) {
  CustomEventData event = Begin(E::RewardedSeen, SessionBlock::Full);
  event.Add(P::StageId, StageId());
  event.Add(P::LevelId, levelId);
  event.Add(P::UniqueLevelId, uniqueLevelId);
  event.Add(P::AdValue, adValue);
  Send(std::move(event));
}

// Same parameters and order as RewardedSeen under another event name, so a change to one usually
// belongs in the other too.
void AnalyticsLogger::InterstitialSeen(double adValue, int levelId, int uniqueLevelId) {
  CustomEventData event = Begin(E::InterstitialSeen, SessionBlock::Full);
  event.Add(P::StageId, StageId());
  event.Add(P::LevelId, levelId);
  event.Add(P::UniqueLevelId, uniqueLevelId);
  event.Add(P::AdValue, adValue);
  Send(std::move(event));
}

void AnalyticsLogger::DailyRewardClaimed(std::string_view resourceType, int resourceEarned, int dayCount) {
  CustomEventData event = Begin(E::DailyRewardClaimed, SessionBlock::Full);
  event.Add(P::ResourceType, Text(resourceType));
  // Added as an int here, while InAppPurchase and StageEndRewardedSeen pass a float under the same
  // parameter name. Code that reads this parameter across events has to accept both.
  event.Add(P::ResourceEarned, resourceEarned);
  event.Add(P::DayCount, dayCount);
  Send(std::move(event));
}

void AnalyticsLogger::DailyRewardNotificationClicked(std::string_view notificationType) {
  CustomEventData event = Begin(E::DailyRewardNotificationClicked, SessionBlock::Full);
  event.Add(P::DailyRewardNotificationType, Text(notificationType));
  Send(std::move(event));
}

void AnalyticsLogger::LastLoginNotificationClicked(std::string_view notificationDay) {
  CustomEventData event = Begin(E::LastLoginNotificationClicked, SessionBlock::Full);
  event.Add(P::LastLoginNotificationDay, Text(notificationDay));
  Send(std::move(event));
}

void AnalyticsLogger::NotificationPermissionResult(bool granted) {
  CustomEventData event = Begin(E::NotificationPermissionResult, SessionBlock::Full);
  // The answer travels as the text "True" or "False" rather than as a boolean, and the capital
  // letter is part of the reported value. The ternary yields a plain character pointer, so the
  // explicit std::string makes it the same kind of value as the other texts.
  event.Add(P::NotificationPermissionGranted, std::string(granted ? "True" : "False"));
  Send(std::move(event));
}

// Each call sends an event; no record of screens already opened is kept here, so the caller
// decides when an opening counts.
void AnalyticsLogger::ScreenOpened(std::string_view screenName) {
  CustomEventData event = Begin(E::ScreenOpenedFirstTime, SessionBlock::Full);
  event.Add(P::ScreenOpened, Text(screenName));
  Send(std::move(event));
}

// Takes the old and new volumes together, so the caller must keep the old ones until it reports.
// The event goes out even if nothing changed, for example with 0.5 as both previous and new sound
// volume.
void AnalyticsLogger::Settings(int isInMainMenu, float previousSoundVolume, float newSoundVolume,
                               float previousMusicVolume, float newMusicVolume, std::string_view qualityLevel,
                               float timeSpent) {
  CustomEventData event = Begin(E::Settings, SessionBlock::Full);
  event.Add(P::StageId, StageId());
  event.Add(P::VehicleId, VehicleId());
  // Passed on as the int it arrives as, with no check of its range.
  event.Add(P::IsInMainMenu, isInMainMenu);
  event.Add(P::PreviousSoundVolume, previousSoundVolume);
  event.Add(P::NewSoundVolume, newSoundVolume);
  event.Add(P::PreviousMusicVolume, previousMusicVolume);
  event.Add(P::NewMusicVolume, newMusicVolume);
  event.Add(P::QualityLevel, Text(qualityLevel));
  event.Add(P::TimeSpent, timeSpent);
  Send(std::move(event));
}

}  // namespace crag
