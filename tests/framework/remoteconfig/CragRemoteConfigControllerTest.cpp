/*
 * Runs the remote-configuration step against a loopback server and checks which values the readers
 * give afterwards: the server's, or the defaults from the fixture's sheet. An online test
 * registers its answers, starts the server, makes the step, calls Run and polls IsFinished, mostly
 * through RunUntilFinished, which also pumps frames. Until the step settles, reads give the
 * not-ready value; after that, an interstitial duration of 45 came from the server and 60 from the
 * defaults.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/time/WallClock.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/remoteconfig/RemoteConfigParameters.h"
#include "tests/framework/remoteconfig/RemoteConfigFixture.h"

namespace crag {
namespace {

class CragRemoteConfigControllerTest : public testing::RemoteConfigFixture {
 protected:
  // The handler keeps `body` as its own, since it outlives this call. A request is counted before
  // it stalls, so a test can see that it has arrived while the answer is held back until
  // server.Release().
  void Serve(const char* path, std::string body, bool stall = false) {
    server.server().Get(path, [this, body = std::move(body), stall](const httplib::Request&, httplib::Response& res) {
      ++hits;
      if (stall) server.Stall();
      res.set_content(body, "application/json");
    });
  }
  // Atomic because the handler raises it on a server thread while the test thread reads it.
  std::atomic<int> hits{0};
};

TEST_F(CragRemoteConfigControllerTest, AGoodAnswerIsFetchedActivatedAndRead) {
  Serve("/config", R"({"Interstitial_Ad_Duration": "45", "Stage_Prices": ["0", "7000"], "Version": 3})");
  StartServer();
  CragRemoteConfigController* step = MakeStep(server.Url("/config"));
  EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::InterstitialAdDuration), -1);  // not yet ready

  step->Run();
  EXPECT_FALSE(step->IsFinished());
  ASSERT_TRUE(RunUntilFinished(step));
  EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::InterstitialAdDuration), 45);
  EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::Version), 3);
  // The server's list replaces the default {0, 5000, 15000} as a whole; nothing is merged.
  EXPECT_EQ(RemoteConfigController::GetIntArray(RemoteConfigParameters::StagePrices), (std::vector<int>{0, 7000}));
  // Keys the server does not send keep their defaults.
  EXPECT_EQ(RemoteConfigController::GetFloatArray(RemoteConfigParameters::StageFloorMultipliers),
            (std::vector<float>{1.f, 0.85f}));
  EXPECT_EQ(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 0);
}

TEST_F(CragRemoteConfigControllerTest, AFailedFetchSettlesOnTheDefaultsAtOnceWithOneWarning) {
  struct Case {
    const char* name;
    std::string path;
  };
  // This object is never closed, so the body does not parse; the next body parses, but is an
  // array.
  Serve("/malformed", R"({"Interstitial_Ad_Duration": "45",)");
  Serve("/not-an-object", R"(["45"])");
  server.server().Get("/error", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
  StartServer();
  for (const Case& c : {Case{"malformed body", "/malformed"}, Case{"JSON that is not an object", "/not-an-object"},
                        Case{"server error", "/error"}, Case{"no URL set", ""}}) {
    SCOPED_TRACE(c.name);
    RestartWorld();
    // Each case must log exactly one warning, so the count starts again from zero.
    log().Clear();
    CragRemoteConfigController* step = MakeStep(c.path.empty() ? "" : server.Url(c.path), /*timeoutSeconds=*/5.f);
    step->Run();
    ASSERT_TRUE(RunUntilFinished(step));
    EXPECT_LT(engine::Time::unscaledTime(), 5.f);  // well before the time-out
    EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::InterstitialAdDuration), 60);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning, "starting with the defaults"), 1);
  }
}

TEST_F(CragRemoteConfigControllerTest, AHangingServerEndsAtTheTimeOutAndItsLateAnswerIsIgnored) {
  Serve("/hang", R"({"Interstitial_Ad_Duration": "45"})", /*stall=*/true);
  StartServer();
  CragRemoteConfigController* step = MakeStep(server.Url("/hang"), /*timeoutSeconds=*/5.f);
  engine::WallClock& wall = world().System<engine::WallClock>();
  wall.Hold();
  step->Run();
  // The request must have reached the server before the clock moves, so that what runs out is the
  // wait for its answer.
  ASSERT_TRUE(testing::PumpUntil(world(), [&] { return hits > 0; }));
  Seconds(30.0);  // game time does not count
  wall.Advance(4.5);
  // No frame runs between Advance and this call: IsFinished checks the time-out itself and settles
  // the values at once. 4.5 s is below the limit of 5; 4.5 + 0.6 = 5.1 s is past it.
  EXPECT_FALSE(step->IsFinished());
  EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::InterstitialAdDuration), -1);
  wall.Advance(0.6);
  EXPECT_TRUE(step->IsFinished());
  EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::InterstitialAdDuration), 60);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "no answer within the start-up time-out"), 1);

  server.Release();  // the answer arrives after all
  const auto& info = engine::RemoteConfigService::DefaultInstance().Info();
  // The step is already finished, so the service's fetch status is what tells that the late answer
  // is in.
  ASSERT_TRUE(testing::PumpUntil(world(), [&] { return info.lastFetchStatus != engine::LastFetchStatus::Pending; }));
  Frames(3);
  EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::InterstitialAdDuration), 60);
}

TEST_F(CragRemoteConfigControllerTest, AServerThatAnswersAtOnceWinsHoweverFastTheGameClockRuns) {
  Serve("/config", R"({"Interstitial_Ad_Duration": "45"})");
  StartServer();
  CragRemoteConfigController* step = MakeStep(server.Url("/config"), /*timeoutSeconds=*/5.f);
  world().System<engine::WallClock>().Hold();
  step->Run();
  // Twice the time-out in game time: if that counted, the read below would give 60.
  Seconds(10.0);  // a headless run's clock races ahead of the network
  ASSERT_TRUE(RunUntilFinished(step));
  EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::InterstitialAdDuration), 45);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
}

TEST_F(CragRemoteConfigControllerTest, OfflineTheStepFinishesAtItsFirstPollOnTheDefaults) {
  Serve("/config", R"({"Interstitial_Ad_Duration": "45"})");
  StartServer();
  SetOnline(false);
  CragRemoteConfigController* step = MakeStep(server.Url("/config"));
  // Run is not called: offline, the poll alone settles on the defaults.
  EXPECT_TRUE(step->IsFinished());
  EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::InterstitialAdDuration), 60);
  EXPECT_EQ(hits, 0);
}

TEST_F(CragRemoteConfigControllerTest, ARemoteValueOfTheWrongKindReadsItsDefaultWithOneErrorPerKey) {
  // Three kinds of mismatch: text that is no number, a list with one bad entry, and valid JSON of
  // another shape. One bad entry rejects the whole list, so the read gives {0, 5000, 15000} and
  // not a partial {0}.
  Serve("/config", R"({"Interstitial_Ad_Duration": "soon", "Stage_Prices": "[\"0\",\"lots\"]",
                       "Stage_Level_JSON": "{\"stage\": 1}"})");
  StartServer();
  CragRemoteConfigController* step = MakeStep(server.Url("/config"));
  step->Run();
  ASSERT_TRUE(RunUntilFinished(step));
  // Repeated reads give the same defaults but must not log again.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::InterstitialAdDuration), 60);
    EXPECT_EQ(RemoteConfigController::GetIntArray(RemoteConfigParameters::StagePrices),
              (std::vector<int>{0, 5000, 15000}));
    EXPECT_EQ(RemoteConfigController::GetJson<std::vector<std::vector<int>>>(RemoteConfigParameters::StageLevelJson),
              (std::vector<std::vector<int>>{{0, 1, 2}, {3, 4}}));
  }
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "Interstitial_Ad_Duration"), 1);
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "Stage_Prices"), 1);
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "Stage_Level_JSON"), 1);
}

TEST_F(CragRemoteConfigControllerTest, ADuplicateDefaultKeepsTheFirstRowAndTheOthers) {
  // Stands after the fixture's row of 60 for the same key.
  defaults.sheetData.push_back(Row("Interstitial_Ad_Duration", "999"));
  SetOnline(false);
  CragRemoteConfigController* step = MakeStep("");
  EXPECT_TRUE(step->IsFinished());
  EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::InterstitialAdDuration), 60);
  EXPECT_EQ(RemoteConfigController::GetIntArray(RemoteConfigParameters::StagePrices),
            (std::vector<int>{0, 5000, 15000}));
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "listed twice"), 1);
}

}  // namespace
}  // namespace crag
