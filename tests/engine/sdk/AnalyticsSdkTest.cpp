/*
 * Drives a world's analytics system by stepping frames and reading back what it recorded.
 * Dependency checks return a task that completes, and whose continuations run, when frames are
 * stepped, so the tests start a check, step, and then look. Events pass the name and size checks
 * before they reach the list of logged events, and they are also posted to a collector once a URL
 * is set. The collector test receives them on a loopback server, so it shares its data with the
 * handler under a mutex.
 */
#include "engine/sdk/AnalyticsSdk.h"

#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/Behaviour.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/testkit/EngineTest.h"

namespace {

using engine::AnalyticsParameter;
using engine::AnalyticsSdk;
using engine::DependencyStatus;
using engine::SdkTask;

class AnalyticsTest : public crag::testing::EngineTest {
 protected:
  AnalyticsSdk& sdk() { return world().System<AnalyticsSdk>(); }
};

TEST_F(AnalyticsTest, DependencyCheckContinuesOnTheMainThreadLater) {
  std::optional<DependencyStatus> seen;
  auto task = sdk().CheckAndFixDependenciesAsync();
  task.ContinueWithOnMainThread([&](const SdkTask<DependencyStatus>& t) { seen = t.Result(); });
  EXPECT_FALSE(seen);  // never inside the call
  Frames(1);
  EXPECT_EQ(seen, DependencyStatus::Available);

  // Added after completion: still on the next dispatch, not at once.
  std::optional<DependencyStatus> late;
  task.ContinueWithOnMainThread([&](const SdkTask<DependencyStatus>& t) { late = t.Result(); });
  EXPECT_FALSE(late);
  Frames(1);
  EXPECT_EQ(late, DependencyStatus::Available);
}

TEST_F(AnalyticsTest, TestControlsShapeTheCheck) {
  sdk().testControls().failNext = true;
  auto failed = sdk().CheckAndFixDependenciesAsync();
  Frames(1);
  // A failed check still completes its task; the failure is in the status, so a continuation runs
  // in either case.
  EXPECT_EQ(failed.Result(), DependencyStatus::UnavailableOther);
  auto next = sdk().CheckAndFixDependenciesAsync();  // failNext is one-shot
  Frames(1);
  EXPECT_EQ(next.Result(), DependencyStatus::Available);

  sdk().testControls().neverComplete = true;
  auto hung = sdk().CheckAndFixDependenciesAsync();
  Seconds(5);
  EXPECT_FALSE(hung.IsCompleted());
}

class Owner : public engine::Behaviour {};

TEST_F(AnalyticsTest, ContinuationOfADestroyedOwnerIsSkipped) {
  auto* go = world().CreateGameObject("owner");
  auto* owner = go->AddComponent<Owner>();
  bool called = false;
  // The delay leaves the check unfinished when the object is destroyed. The second stepped below
  // then passes the 0.5 s at which the continuation would have run.
  sdk().testControls().delaySeconds = 0.5;
  sdk().CheckAndFixDependenciesAsync().ContinueWithOnMainThread(owner, [&](const auto&) { called = true; });
  world().Destroy(go);
  Seconds(1);
  EXPECT_FALSE(called);
}

TEST_F(AnalyticsTest, EventsAreCheckedAsTheServiceChecksThem) {
  sdk().LogEvent("stageStart", {{"session_id", 3}, {"meter_in_game", 12.5f}, {"fail_cause", "fuel"}});
  sdk().LogEvent("9lives");
  sdk().LogEvent("has space");
  // One bad parameter name drops the whole event, the good parameter included.
  sdk().LogEvent("bad_param", {{"ok", 1}, {"not ok", 2}});
  std::vector<AnalyticsParameter> many;
  for (int i = 0; i < 30; ++i) many.emplace_back("p" + std::to_string(i), i);
  sdk().LogEvent("many", many);
  sdk().LogEvent("long_text", {{"t", std::string(150, 'a')}});

  const auto& events = sdk().LoggedEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].name, "stageStart");
  // Numbers are stored in the wide types: the int 3 as a 64-bit integer and the float 12.5 as a
  // double, which holds it exactly.
  EXPECT_EQ(events[0].parameters[0], AnalyticsParameter("session_id", std::int64_t{3}));
  EXPECT_EQ(events[0].parameters[1], AnalyticsParameter("meter_in_game", 12.5));
  EXPECT_EQ(events[1].parameters.size(), AnalyticsSdk::kMaxParameters);
  // Parameters past the limit are cut from the end: of p0 to p29, p0 to p24 remain.
  EXPECT_EQ(events[1].parameters.back().name, "p24");
  EXPECT_EQ(std::get<std::string>(events[2].parameters[0].value).size(), AnalyticsSdk::kMaxTextLength);
  // Five of the six events are dropped or cut but four warnings are logged, so not every cut is
  // reported.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 4);  // three dropped events, one trimmed
}

TEST_F(AnalyticsTest, CollectorReceivesEachEventWithItsParametersInOrder) {
  std::mutex mutex;
  std::vector<std::string> bodies;
  crag::testing::LoopbackServer server;  // stops before what its handler touches goes
  server.server().Post("/collect", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    bodies.push_back(req.body);
    res.set_content("{}", "application/json");
  });
  server.Start();
  sdk().settings().collectUrl = server.Url("/collect");
  sdk().LogEvent("sessionLaunch", {{"session_id", 2}, {"Play_Count", 5}, {"ratio", 0.5}, {"name", "x"}});
  // The lock is held just for the look at the list. Holding it while the world is pumped would
  // keep the handler from storing the body.
  ASSERT_TRUE(crag::testing::PumpUntil(world(), [&] {
    std::lock_guard lock(mutex);
    return !bodies.empty();
  }));
  std::lock_guard lock(mutex);
  // Compared as text, so the order of the parameters counts: sorted keys would put Play_Count
  // first and fail.
  EXPECT_EQ(bodies[0], R"({"name":"sessionLaunch","params":{"session_id":2,"Play_Count":5,"ratio":0.5,"name":"x"}})");
}

TEST_F(AnalyticsTest, RecordsStayBounded) {
  for (std::size_t i = 0; i < AnalyticsSdk::kMaxRecords + 5; ++i) sdk().CrashLog("line " + std::to_string(i));
  EXPECT_EQ(sdk().CrashLogLines().size(), AnalyticsSdk::kMaxRecords);
  EXPECT_EQ(sdk().CrashLogLines().front(), "line 5");
  sdk().SetUserProperty("quality", "High");
  sdk().SetUserProperty("bad name", "x");
  // A property with a space in its name is not stored, like an event with such a name.
  EXPECT_EQ(sdk().UserProperties().size(), 1u);
  EXPECT_EQ(sdk().UserProperties().at("quality"), "High");
}

}  // namespace
