/*
 * Checks each analytics event against a table that gives its name, a call that reports it, and the
 * full ordered list of its parameters with their kinds. Each row is reported twice through the
 * same logger: once with the SDK ready, where the SDK's record is read, and once with it not
 * ready, where the queue file is read. A second, separately written table of parameter counts
 * guards the first. Names, order and types are compared, but the values stay unchecked except for
 * the closing online or offline mark.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/services/analytics/AnalyticsFixture.h"

namespace crag {
namespace {

// How a parameter reaches the analytics service: a 32-bit integer (sent as 64 bits), a 32-bit real (sent widened),
// a 64-bit real, or a text.
enum class Kind { Int, Real, Real64, Text };
using Params = std::vector<std::pair<std::string, Kind>>;

// Appends the parts in the order given, which becomes the expected order of the event. Duplicates
// are kept, so a name listed in two parts would raise the count and fail the test.
Params Join(std::initializer_list<Params> parts) {
  Params all;
  for (const Params& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The session block that opens most events. The comparison goes by position, so this order and the
// next are not interchangeable although they hold the same three names.
const Params orderA{{"session_id", Kind::Int}, {"session_play_count", Kind::Int}, {"Play_Count", Kind::Int}};
// The last two names are swapped here. The sessionLaunch and buyBooster rows use this order.
const Params orderB{{"session_id", Kind::Int}, {"Play_Count", Kind::Int}, {"session_play_count", Kind::Int}};
// The iconClick row has this short block and no parameters of its own: 1 + 2 from the tail = 3.
const Params idOnly{{"session_id", Kind::Int}};
// Closes each row. The offline mark is a text, \"true\" or \"false\", not a number, and the test
// reads it as the last parameter, so nothing may follow it.
const Params tail{{"event_fired_time_stamp", Kind::Int}, {"events_sent_offline", Kind::Text}};
// Seventeen parameters shared by the four events that describe a run. With the session block and
// tail that makes 3 + 17 + 2 = 22 for applicationLostInGame, and end_type brings the three stage
// events to 23.
const Params runSummary{{"level_id", Kind::Int},          {"unique_level_id", Kind::Int},
                        {"missed_fuel_positions", Kind::Text}, {"coin_earned", Kind::Int},
                        {"diamond_earned", Kind::Int},    {"num_back_flip", Kind::Int},
                        {"num_front_flip", Kind::Int},    {"num_air_time", Kind::Int},
                        {"meter_in_game", Kind::Real},    {"fail_cause", Kind::Text},
                        {"num_fuel_collected", Kind::Int}, {"fuel_percentage", Kind::Real},
                        {"level_fail_point", Kind::Real}, {"num_back_flip_coins", Kind::Int},
                        {"num_front_flip_coins", Kind::Int}, {"num_air_time_coins", Kind::Int},
                        {"level_bonus_coins", Kind::Int}};

// Ties an expected name and list to the call that should produce them. The logger is passed in at
// the call, so one row can be reported once for each path.
struct CatalogueRow {
  const char* event;
  std::function<void(AnalyticsLogger&)> report;
  Params parameters;  // the whole list, session block and tail included
};

// Builds the rows afresh on each call. A row lists what arrives, not what is passed: StageStart
// takes five arguments, yet seven parameters stand between its session block and tail, as the
// stage and vehicle ids are not among the arguments. To add an event, add its row here, its count
// in CatalogueCount, and raise the total in the test.
std::vector<CatalogueRow> Catalogue() {
  // The lambdas below capture this list by copy, because they run after the function has returned
  // and a reference would dangle.
  const std::vector<std::string> fuel{"12", "40"};
  return {
      {"iconClick", [](AnalyticsLogger& l) { l.IconClicked(); }, Join({idOnly, tail})},
      {"sessionLaunch", [](AnalyticsLogger& l) { l.SessionLaunch(1.25f, 3); },
       Join({orderB, {{"time_since_launch", Kind::Real}, {"remote_config_version", Kind::Int}}, tail})},
      {"applicationLostFocus", [](AnalyticsLogger& l) { l.ApplicationLostFocus("Garage"); },
       Join({orderA, {{"last_open_screen_name", Kind::Text}}, tail})},
      {"applicationGainedFocus", [](AnalyticsLogger& l) { l.ApplicationGainedFocus("Garage"); },
       Join({orderA, {{"last_open_screen_name", Kind::Text}}, tail})},
      {"applicationLostInGame",
       [fuel](AnalyticsLogger& l) {
         // Seventeen arguments for seventeen parameters, but not in the same order: the final 14
         // is the diamonds earned, which the list places fifth. This test would not notice two
         // integers changing places, since it compares kinds and not values.
         l.ApplicationLostInGame(1, 2, fuel, 3, 4, 5, 6, 7.5f, "OutOfFuel", 8, 0.25f, 9.5f, 10, 11, 12, 13, 14);
       },
       Join({orderA, runSummary, tail})},
      {"stageFail",
       [fuel](AnalyticsLogger& l) {
         // The end type is the first argument here but arrives after the run summary, just before
         // the tail.
         l.StageFail("GARAGE FAIL", 1, 2, fuel, 3, 4, 5, 6, 7.5f, "OutOfFuel", 8, 0.25f, 9.5f, 10, 11, 12, 13, 14);
       },
       Join({orderA, runSummary, {{"end_type", Kind::Text}}, tail})},
      {"stageRestart",
       [fuel](AnalyticsLogger& l) {
         // Shares the argument order of StageFail, so the expected list is the same and the event
         // name tells the two apart.
         l.StageRestart("PAUSE RESTART", 1, 2, fuel, 3, 4, 5, 6, 7.5f, "DriverDown", 8, 0.25f, 9.5f, 10, 11, 12, 13,
                        14);
       },
       Join({orderA, runSummary, {{"end_type", Kind::Text}}, tail})},
      {"stageQuit",
       [fuel](AnalyticsLogger& l) {
         // Same shape again; a change to the run summary has to be made in all four of these
         // calls.
         l.StageQuit("PAUSE QUIT", 1, 2, fuel, 3, 4, 5, 6, 7.5f, "ExitGame", 8, 0.25f, 9.5f, 10, 11, 12, 13, 14);
       },
       Join({orderA, runSummary, {{"end_type", Kind::Text}}, tail})},
      {"stageStart", [](AnalyticsLogger& l) { l.StageStart(250, 1, 2, 3, 4); },
       Join({orderA,
             {{"coin_amount", Kind::Int},
              {"stage_id", Kind::Int},
              {"vehicle_id", Kind::Int},
              {"upgrade_type_one", Kind::Int},
              {"upgrade_type_two", Kind::Int},
              {"upgrade_type_three", Kind::Int},
              {"upgrade_type_four", Kind::Int}},
             tail})},
      {"stagePause", [](AnalyticsLogger& l) { l.StagePause(120.5f, 33.25f); },
       Join({orderA, {{"stage_id", Kind::Int}, {"meter_in_game", Kind::Real}, {"time_spent", Kind::Real}}, tail})},
      {"boosterUsed", [](AnalyticsLogger& l) { l.BoosterUsed(4, 40, "Nitro", 123.5f); },
       Join({orderA,
             {{"stage_id", Kind::Int},
              {"level_id", Kind::Int},
              {"unique_level_id", Kind::Int},
              {"booster_type", Kind::Text},
              {"meter_in_game", Kind::Real}},
             tail})},
      {"totalBoostersRemaining", [](AnalyticsLogger& l) { l.TotalBoostersRemained("StageFail", "Jump", "Nitro", 2, 5); },
       Join({orderA,
             {{"stage_id", Kind::Int},
              {"called_on", Kind::Text},
              {"booster_type_one", Kind::Text},
              {"remaining_booster_amount_one", Kind::Int},
              {"booster_type_two", Kind::Text},
              {"remaining_booster_amount_two", Kind::Int}},
             tail})},
      {"buyBooster", [](AnalyticsLogger& l) { l.BuyBooster("Jump", "Diamond", 15.f); },
       Join({orderB, {{"booster_type", Kind::Text}, {"purchase_type", Kind::Text}, {"resource_spent", Kind::Real}},
             tail})},
      {"buyUpgrade", [](AnalyticsLogger& l) { l.BuyUpgrade("Engine", "Coin", 300.f); },
       Join({orderA,
             {{"vehicle_id", Kind::Int},
              {"car_attribute_type", Kind::Text},
              {"purchase_type", Kind::Text},
              {"resource_spent", Kind::Real}},
             tail})},
      {"buyStage", [](AnalyticsLogger& l) { l.BuyStage("Desert", 1, 5000.f, 1000.f); },
       Join({orderA,
             {{"vehicle_id", Kind::Int},
              {"purchased_stage_name", Kind::Text},
              {"purchased_stage_id", Kind::Int},
              {"coin_amount_pre_purchase", Kind::Real},
              {"coin_amount_post_purchase", Kind::Real}},
             tail})},
      {"buyVehicle", [](AnalyticsLogger& l) { l.BuyVehicle(9000.f, 1000.f, 2, "Racer"); },
       Join({orderA,
             {{"purchased_vehicle_id", Kind::Int},
              {"purchased_vehicle_name", Kind::Text},
              {"coin_amount_pre_purchase", Kind::Real},
              {"coin_amount_post_purchase", Kind::Real}},
             tail})},
      {"in_app_purchase", [](AnalyticsLogger& l) { l.InAppPurchase("coins_small", "ResourceCoin", 1000.f); },
       Join({orderA, {{"package_name", Kind::Text}, {"resource_type", Kind::Text}, {"resource_earned", Kind::Real}},
             tail})},
      {"mainMenuRewardedSeen", [](AnalyticsLogger& l) { l.MainMenuRewardedSeen("Booster"); },
       Join({orderA, {{"rewarded_ad_type", Kind::Text}}, tail})},
      {"stageEndRewardedSeen", [](AnalyticsLogger& l) { l.StageEndRewardedSeen(3, 30, "Coin", 80.f); },
       Join({orderA,
             {{"stage_id", Kind::Int},
              {"level_id", Kind::Int},
              {"unique_level_id", Kind::Int},
              {"resource_type", Kind::Text},
              {"resource_earned", Kind::Real}},
             tail})},
      {"rewardedSeen", [](AnalyticsLogger& l) { l.RewardedSeen(0.0123456789012345, 3, 30); },
       Join({orderA,
             {{"stage_id", Kind::Int}, {"level_id", Kind::Int}, {"unique_level_id", Kind::Int},
              {"ad_value", Kind::Real64}},
             tail})},
      {"interstitialSeen", [](AnalyticsLogger& l) { l.InterstitialSeen(0.0023, 3, 30); },
       Join({orderA,
             {{"stage_id", Kind::Int}, {"level_id", Kind::Int}, {"unique_level_id", Kind::Int},
              {"ad_value", Kind::Real64}},
             tail})},
      {"dailyRewardClaimed", [](AnalyticsLogger& l) { l.DailyRewardClaimed("Diamond", 5, 3); },
       Join({orderA, {{"resource_type", Kind::Text}, {"resource_earned", Kind::Int}, {"day_count", Kind::Int}}, tail})},
      {"dailyRewardNotificationClicked", [](AnalyticsLogger& l) { l.DailyRewardNotificationClicked("odd"); },
       Join({orderA, {{"daily_reward_notification_type", Kind::Text}}, tail})},
      {"lastLoginNotificationClicked", [](AnalyticsLogger& l) { l.LastLoginNotificationClicked("seven"); },
       Join({orderA, {{"last_login_notification_day", Kind::Text}}, tail})},
      {"notificationPermissionResult", [](AnalyticsLogger& l) { l.NotificationPermissionResult(true); },
       Join({orderA, {{"notification_permission_granted", Kind::Text}}, tail})},
      {"screenOpenedFirstTime", [](AnalyticsLogger& l) { l.ScreenOpened("StageScreen"); },
       Join({orderA, {{"screen_opened", Kind::Text}}, tail})},
      {"settings", [](AnalyticsLogger& l) { l.Settings(1, 0.5f, 0.75f, 1.f, 0.25f, "High", 12.5f); },
       Join({orderA,
             {{"stage_id", Kind::Int},
              {"vehicle_id", Kind::Int},
              {"is_in_main_menu", Kind::Int},
              {"previous_sound_volume", Kind::Real},
              {"new_sound_volume", Kind::Real},
              {"previous_music_volume", Kind::Real},
              {"new_music_volume", Kind::Real},
              {"quality_level", Kind::Text},
              {"time_spent", Kind::Real}},
             tail})},
  };
}

// The parameter counts the catalogue gives for each event, session block and tail included.
int CatalogueCount(const std::string& event) {
  // Written out by hand instead of being derived from the rows, so that a parameter dropped from a
  // row by mistake is caught. Each total is session block + own parameters + tail: stageStart 3 +
  // 7 + 2 = 12, settings 3 + 9 + 2 = 14, boosterUsed 3 + 5 + 2 = 10. Built once, on the first
  // call.
  static const std::vector<std::pair<std::vector<std::string>, int>> counts{
      {{"iconClick"}, 3},
      {{"mainMenuRewardedSeen", "applicationLostFocus", "applicationGainedFocus", "dailyRewardNotificationClicked",
        "lastLoginNotificationClicked", "notificationPermissionResult", "screenOpenedFirstTime"},
       6},
      {{"sessionLaunch"}, 7},
      {{"buyBooster", "stagePause", "in_app_purchase", "dailyRewardClaimed"}, 8},
      {{"buyUpgrade", "buyVehicle", "rewardedSeen", "interstitialSeen"}, 9},
      {{"boosterUsed", "buyStage", "stageEndRewardedSeen"}, 10},
      {{"totalBoostersRemaining"}, 11},
      {{"stageStart"}, 12},
      {{"settings"}, 14},
      {{"applicationLostInGame"}, 22},
      {{"stageFail", "stageRestart", "stageQuit"}, 23},
  };
  for (const auto& [events, count] : counts) {
    for (const std::string& name : events) {
      if (name == event) return count;
    }
  }
  // No list can have this size, so an event that was given a row but no count fails the
  // comparison.
  return -1;
}

// Gives the position of the expected type among the alternatives of the SDK's parameter value.
// Both real kinds map to 1 because a 32-bit real is widened before it is sent, so online the two
// cannot be told apart by type.
std::size_t OnlineIndex(Kind kind) {
  switch (kind) {
    case Kind::Int: return 0;  // int64
    case Kind::Real:
    case Kind::Real64: return 1;  // double
    case Kind::Text: return 2;
  }
  // Reached only by a value outside the enum; 3 differs from each index returned above, so the
  // comparison would not pass as one of the known kinds.
  return 3;
}

using AnalyticsCatalogueTest = testing::AnalyticsFixture;

// Walks the rows through both paths in one world, so the record and the queue grow as it goes. For
// that reason each step compares sizes before and after its own report and looks at the last entry
// alone.
TEST_F(AnalyticsCatalogueTest, EveryEventCarriesItsParametersInCatalogueOrderOnlineAndOffline) {
  const std::vector<CatalogueRow> rows = Catalogue();
  // Stops the test if a row was added or lost without this number being changed too.
  ASSERT_EQ(rows.size(), 27u);
  for (const CatalogueRow& row : rows) {
    SCOPED_TRACE(row.event);
    EXPECT_EQ(static_cast<int>(row.parameters.size()), CatalogueCount(row.event));

    // Online: the SDK receives the list, with 64-bit integers, 64-bit reals and texts.
    SetOnline(true, true);
    const std::size_t before = Online().size();
    row.report(*logger);
    // Exactly one event per call. The assertion also has to hold before back() is read, which is
    // undefined on an empty container.
    ASSERT_EQ(Online().size(), before + 1);
    const engine::AnalyticsEvent& sent = Online().back();
    EXPECT_EQ(sent.name, row.event);
    // An equal length is required first, as the loop uses one index for both lists.
    ASSERT_EQ(sent.parameters.size(), row.parameters.size());
    for (std::size_t i = 0; i < sent.parameters.size(); ++i) {
      EXPECT_EQ(sent.parameters[i].name, row.parameters[i].first);
      EXPECT_EQ(sent.parameters[i].value.index(), OnlineIndex(row.parameters[i].second)) << row.parameters[i].first;
    }
    // Sent directly, so the mark says the event did not wait offline.
    EXPECT_EQ(std::get<std::string>(sent.parameters.back().value), "false");

    // Online but the SDK not ready: the same names in the same order go to the queue file.
    SetOnline(true, false);
    const std::size_t queuedBefore = Queued().size();
    row.report(*logger);
    // Read from the file into a local copy, which must live as long as the reference taken from it
    // below.
    const std::vector<CustomEventData> queued = Queued();
    ASSERT_EQ(queued.size(), queuedBefore + 1);
    const CustomEventData& kept = queued.back();
    EXPECT_EQ(kept.EventName, row.event);
    ASSERT_EQ(kept.EventData.size(), row.parameters.size());
    for (std::size_t i = 0; i < kept.EventData.size(); ++i) {
      EXPECT_EQ(kept.EventData[i].first, row.parameters[i].first);
      const EventValue& value = kept.EventData[i].second;
      // The queue stores values in a variant of its own, so the check asks for the type by name
      // and does not depend on the SDK's index order. Both real kinds come back from the file as
      // double.
      switch (row.parameters[i].second) {
        case Kind::Int: EXPECT_TRUE(std::holds_alternative<std::int64_t>(value)); break;
        case Kind::Real:
        case Kind::Real64: EXPECT_TRUE(std::holds_alternative<double>(value)); break;
        case Kind::Text: EXPECT_TRUE(std::holds_alternative<std::string>(value)); break;
      }
    }
    // The device has a network here and only the SDK is not ready, yet the event is still marked
    // as offline: the mark follows the path taken, not the reachability.
    EXPECT_EQ(std::get<std::string>(kept.EventData.back().second), "true");
  }
  // One online event per row in total, which shows that the second report of a row went to the
  // queue alone and that queued events were not passed on to the SDK during the test.
  EXPECT_EQ(Online().size(), rows.size());
}

}  // namespace
}  // namespace crag
