// Network time against a real HTTP server on loopback: endpoints asked in turn, failing, malformed and hanging
// answers, the fall-back to the device clock, and the clock and timers afterwards.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/saveload/SaveLoadController.h"
#include "engine/io/Json.h"
#include "framework/time/InGameReward.h"
#include "tests/framework/time/TimeFixture.h"

namespace crag {
namespace {

using namespace std::chrono;
using engine::LogLevel;

using testing::FakeDailyReward;
using testing::Utc;

class TimeManagerTest : public testing::TimeFixture {};

// Each case puts the endpoint that should win after unusable ones, or first with a failing one
// behind it, and checks that the log names it as the source.
TEST_F(TimeManagerTest, TheFirstEndpointThatAnswersGivesTheTimeWithItsZoneHonoured) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> endpoints;
    const char* answeredBy;
  };
  const Case cases[] = {
      {"HTTP error, then an answer", {{"broken", "/fail"}, {"worldtime", "/good"}}, "worldtime"},
      {"not JSON, no date, then an answer", {{"a", "/malformed"}, {"b", "/nodate"}, {"c", "/good"}}, "c"},
      {"the timeapi endpoint answers in its own field", {{"timeapi", "/timeapi"}, {"later", "/fail"}}, "timeapi"},
      {"a hanging endpoint times out", {{"slow", "/hang"}, {"worldtime", "/good"}}, "worldtime"},
      {"a time before 2022 is not taken", {{"old", "/ancient"}, {"worldtime", "/good"}}, "worldtime"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RestartWorld();
    timerStarts_ = 0;
    log().Clear();
    // Half a second per request lets the hanging endpoint give up quickly, while the 30 s default
    // total leaves time for the next one to be asked.
    Manager(c.endpoints, 0.5f);
    ASSERT_TRUE(WaitForTimers());

    EXPECT_TRUE(manager_->HasNetworkTime());
    // The endpoints expected to win all describe this instant: /good reaches it by taking two
    // hours off its local time, /timeapi gives it directly.
    const DateTime answer = Utc(2024, 5, 1, 8, 20, 30, 123);
    // The clock keeps running after the answer arrives, so the result is checked against a
    // one-second window instead of an exact value.
    EXPECT_GE(manager_->Now(), answer);
    EXPECT_LT(manager_->Now(), answer + seconds(1));
    EXPECT_EQ(log().Count(LogLevel::Info, "Time retrieved from : "), 1);
    EXPECT_TRUE(log().Contains(std::string("Time retrieved from : ") + c.answeredBy));
    // Endpoints that fail before a good answer must not raise a warning; one is due when all of
    // them have failed.
    EXPECT_EQ(log().Count(LogLevel::Warning), 0);
    EXPECT_EQ(timerStarts_, 1);
  }
}

// The cases reach the fall-back by different routes: unusable answers, a refused connection, an
// empty list and a spent total budget. All must still start the timers once.
TEST_F(TimeManagerTest, WhenNoEndpointAnswersTheDeviceClockIsUsedWithOneWarning) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> endpoints;
    float totalTimeout;
  };
  const Case cases[] = {
      {"every answer unusable", {{"a", "/fail"}, {"b", "/malformed"}, {"c", "/nodate"}}, 30.f},
      {"nobody listening", {{"refused", "http://127.0.0.1:9/time"}}, 30.f},
      {"no endpoints at all", {}, 30.f},
      {"endpoints that hang past the whole budget", {{"slow", "/hang"}, {"slower", "/hang"}}, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RestartWorld();
    timerStarts_ = 0;
    log().Clear();
    // Taken before the manager exists, so it is a lower bound for any device time the manager
    // reads later.
    const DateTime before = DateTimeText::DeviceUtcNow();
    // With the 0.5 s budget each request may take 20 s, so the total budget has to end the wait.
    // The other cases use 0.5 s per request within a 30 s budget, so the budget plays no part
    // there.
    Manager(c.endpoints, c.totalTimeout < 1.f ? 20.f : 0.5f, c.totalTimeout);
    ASSERT_TRUE(WaitForTimers());

    EXPECT_FALSE(manager_->HasNetworkTime());
    EXPECT_GE(manager_->Now(), before - seconds(1));
    EXPECT_LT(manager_->Now(), DateTimeText::DeviceUtcNow() + minutes(1));
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
    // Together with the count above, this shows that the single warning is the one about the
    // device clock and that failing endpoints add none of their own.
    EXPECT_EQ(log().Count(LogLevel::Warning, "device clock"), 1);
    EXPECT_EQ(log().Count(LogLevel::Info, "Time retrieved from"), 0);
    EXPECT_EQ(timerStarts_, 1);
  }
}

TEST_F(TimeManagerTest, TheClockRunsOnRealTimeWhilePausedAndInTheBackground) {
  Manager({{"worldtime", "/good"}});
  ASSERT_TRUE(WaitForTimers());
  const DateTime settled = manager_->Now();
  // Stops game time, so a clock that summed scaled frame times would stay at the settled value.
  engine::Time::SetTimeScale(0.f);
  Seconds(10.0);
  EXPECT_EQ(manager_->Now() - settled, seconds(10));

  world().SetApplicationPaused(true);
  // Moves real time on without running a frame, so the hour has to be picked up from the clock
  // when the app resumes.
  clock().Advance(3600.0);  // an hour away from the app
  world().SetApplicationPaused(false);
  Frames(1);
  // The expected gap is 10 s, one hour and the single frame run after resuming. A sixtieth of a
  // second is not a whole number of milliseconds, so both sides are cut to milliseconds: 3610.0167
  // s becomes 3,610,016 ms.
  EXPECT_EQ(duration_cast<milliseconds>(manager_->Now() - settled),
            duration_cast<milliseconds>(seconds(10) + hours(1) + duration<double>(1.0 / 60.0)));
}

TEST_F(TimeManagerTest, ActionTimersAreSecondsSinceTwentyTwentyTwoInTheStore) {
  Manager({{"twodays", "/epoch-plus-two-days"}});
  ASSERT_TRUE(WaitForTimers());
  EXPECT_FALSE(manager_->HasTimer("Chest"));
  EXPECT_EQ(manager_->GetActionTime("Chest"), 0.f) << "a missing timer reads as long expired";
  manager_->SetActionTime("Chest");
  EXPECT_TRUE(manager_->HasTimer("Chest"));
  // Two days after 2022-01-01 is 2 x 86,400 = 172,800 s. The timer name gets "Time" appended to
  // form the store key, and the tolerance of one second covers the time the clock has run since
  // the answer.
  EXPECT_NEAR(SaveLoadController::GetFloat("ChestTime", 0.f), 2.f * 86'400.f, 1.f);
  manager_->RemoveTimer("Chest");
  EXPECT_FALSE(SaveLoadController::HasKey("ChestTime"));
}

TEST_F(TimeManagerTest, StartingTheTimersCreatesMissingDailyTimersAndKeepsExistingOnes) {
  // Stored before the manager starts. 1234 is far from the 172,800 a new timer would get, so an
  // overwritten value would show.
  SaveLoadController::SetFloat("DailyReward_day2Time", 1234.f);
  engine::GameObject* slots = world().CreateGameObject("Slots");
  auto* day1 = slots->AddComponent<FakeDailyReward>();
  day1->SetID("day1");
  auto* day2 = slots->AddComponent<FakeDailyReward>();
  day2->SetID("day2");
  // Sits on an object of its own, so destroying that object leaves day1 and day2 alive.
  auto* gone = world().CreateGameObject("Gone")->AddComponent<FakeDailyReward>();
  gone->SetID("gone");

  TimeManager* manager = Manager({{"twodays", "/epoch-plus-two-days"}});
  manager->AddDailyReward(day1);
  manager->AddDailyReward(day2);
  manager->AddDailyReward(day2);  // once only
  manager->AddDailyReward(gone);
  // Destroyed after it was added but before the timers start, so the manager still has it on
  // record when it goes through its rewards.
  engine::Destroy(gone->gameObject());
  ASSERT_TRUE(WaitForTimers());

  EXPECT_FLOAT_EQ(SaveLoadController::GetFloat("DailyReward_day1Time", 0.f), 2.f * 86'400.f);
  EXPECT_FLOAT_EQ(SaveLoadController::GetFloat("DailyReward_day2Time", 0.f), 1234.f);
  EXPECT_FALSE(SaveLoadController::HasKey("DailyReward_goneTime")) << "a destroyed reward is skipped";
}

// The age is network time minus the stored action time: 172,800 - 86,400 is exactly one day and
// resets, 172,800 - 86,401 is one second short and resumes, and 0 counts as two days old and
// resets.
TEST_F(TimeManagerTest, AnInGameRewardADayOldIsResetAndAYoungerOneResumes) {
  // Network time is 2022-01-03 00:00:00, 172 800 s after the timer epoch: a float holds these exactly.
  struct Case {
    float actionTime;
    bool reset;
  };
  for (const Case c : {Case{86'400.f, true}, Case{86'401.f, false}, Case{0.f, true}}) {
    SCOPED_TRACE(c.actionTime);
    RestartWorld();
    // Two similar keys with different jobs: this one holds when the timer was last marked, the
    // next one the seconds left. The stored 40 and the full 600 differ, so the remaining time
    // shows which path was taken.
    SaveLoadController::SetFloat("InGameReward_chestTime", c.actionTime);
    SaveLoadController::SetFloat("InGameRewardTime_chest", 40.f);
    auto* reward = world().CreateGameObject("Chest")->AddComponent<InGameReward>();
    reward->SetCountdownTime("chest", 600.f);
    TimeManager* manager = Manager({{"twodays", "/epoch-plus-two-days"}});
    // The reward gets its id and length before it is added, and it is added before the timers
    // start, which is when its age is judged.
    manager->AddInGameReward(reward);
    ASSERT_TRUE(WaitForTimers());

    // The countdown runs in both cases; they differ in where it starts.
    EXPECT_TRUE(reward->IsRunning());
    if (c.reset) {
      EXPECT_EQ(reward->RemainingTime(), 600);
      EXPECT_FLOAT_EQ(manager->GetActionTime("InGameReward_chest"), 172'800.f) << "the reset marks the timer";
    } else {
      EXPECT_EQ(reward->RemainingTime(), 40) << "resumes from its stored seconds";
      EXPECT_FLOAT_EQ(manager->GetActionTime("InGameReward_chest"), c.actionTime);
    }
  }
}

// Manager is not called here, so its test settings do not take the place of the config that is
// loaded.
TEST_F(TimeManagerTest, TheShippedSettingsAskHttpsEndpointsWithinTheStartUpBound) {
  const auto* settings = engine::AssetDatabase::LoadConfig<NetworkTimeSettingsSO>(TimeManager::SettingsAsset);
  ASSERT_FALSE(settings->timeURLs.empty());
  for (const TimeApi& endpoint : settings->timeURLs) EXPECT_TRUE(endpoint.url.starts_with("https://")) << endpoint.url;
  EXPECT_LE(settings->requestTimeoutSeconds, settings->totalTimeoutSeconds);
  EXPECT_LE(settings->totalTimeoutSeconds, 5.f);
  EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

// Two of the three entries have no usable url, an object without the field and a bare number, so
// two warnings are expected and the third entry is kept. Neither -1 nor 0 is accepted as a
// time-out.
TEST_F(TimeManagerTest, BadSettingsEntriesAreSkippedAndBadTimeOutsFallBack) {
  NetworkTimeSettingsSO settings;
  from_json(engine::Json::parse(R"({"timeURLs": [{"api": "no url"}, 5, {"api": "ok", "url": "https://a.example"}],
                                    "requestTimeoutSeconds": -1, "totalTimeoutSeconds": 0})"),
            settings);
  ASSERT_EQ(settings.timeURLs.size(), 1u);
  EXPECT_EQ(settings.timeURLs[0].api, "ok");
  EXPECT_FLOAT_EQ(settings.requestTimeoutSeconds, NetworkTimeSettingsSO::DefaultRequestTimeoutSeconds);
  EXPECT_FLOAT_EQ(settings.totalTimeoutSeconds, NetworkTimeSettingsSO::DefaultTotalTimeoutSeconds);
  EXPECT_EQ(log().Count(LogLevel::Warning, "without a url"), 2);
}

}  // namespace
}  // namespace crag
