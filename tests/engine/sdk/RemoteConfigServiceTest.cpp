/*
 * Runs the remote config service against a loopback HTTP server and checks which source a value is
 * read from. The fixture serves one good document and three bad ones and sets three defaults; a
 * test that fetches points fetchUrl at a path, pumps the world until the returned task completes,
 * then reads values back. A fetch by itself only stages values, and ActivateAsync makes them the
 * ones GetValue answers with. Where a fetch fails or an activation hangs, the default 30 still
 * being read shows that nothing leaked through. ConfigValue's text conversions are tested last,
 * without a world.
 */
#include "engine/sdk/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/net/WebRequestSystem.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/testkit/EngineTest.h"

namespace {

using engine::ConfigValueSource;
using engine::LastFetchStatus;
using engine::RemoteConfigService;

class RemoteConfigTest : public crag::testing::EngineTest {
 protected:
  void SetUp() override {
    auto& s = server_.server();
    s.Get("/remote-config.json", [this](const httplib::Request&, httplib::Response& res) {
      // Counts the requests that reach the server, so a test can tell a fetch answered from the
      // cache or failed early from one that used the network.
      ++hits_;
      res.set_content(R"({"Interstitial_Ad_Duration":"60","Stage_Prices":["0","500"],"tutorial_enabled":0,)"
                      R"("Stage_Floor_Multipliers":"[\"1.5\",\"2\"]","ratio":0.25,"gone":null})",
                      "application/json");
    });
    s.Get("/malformed.json", [](const httplib::Request&, httplib::Response& res) {
      // The object breaks off after a comma, so the body cannot be parsed even though the status
      // is a success.
      res.set_content(R"({"Interstitial_Ad_Duration": "60",)", "application/json");
    });
    s.Get("/array.json", [](const httplib::Request&, httplib::Response& res) {
      // Well-formed JSON, but the root is an array and so offers no key and value pairs to take.
      res.set_content(R"(["Interstitial_Ad_Duration"])", "application/json");
    });
    s.Get("/broken.json", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("oops", "text/plain");
    });
    server_.Start();
    // The returned task is not waited for: the defaults have to be readable when the call returns,
    // as the first test checks without pumping. "Version" is absent from the served document,
    // which lets a test see a default outlive an activation.
    service().SetDefaultsAsync({{"Interstitial_Ad_Duration", "30"}, {"tutorial_enabled", "1"}, {"Version", "3"}});
  }

  RemoteConfigService& service() { return world().System<RemoteConfigService>(); }

  template <class Task>
  void Wait(const Task& task) {
    // A fatal assertion in a helper returns from the helper alone, so after a timeout the calling
    // test goes on with an unfinished task.
    ASSERT_TRUE(crag::testing::PumpUntil(world(), [&] { return task.IsCompleted(); }));
  }

  std::atomic<int> hits_{0};  // before the server, which may still be calling a handler as it stops
  crag::testing::LoopbackServer server_;
};

TEST_F(RemoteConfigTest, DefaultsAreReadableAtOnce) {
  EXPECT_EQ(service().GetValue("Interstitial_Ad_Duration").LongValue(), 30);
  EXPECT_EQ(service().GetValue("Interstitial_Ad_Duration").Source(), ConfigValueSource::DefaultValue);
  // A key with neither a default nor a fetched value still answers: its source is StaticValue and
  // it reads as 0.
  EXPECT_EQ(service().GetValue("unknown").Source(), ConfigValueSource::StaticValue);
  EXPECT_EQ(service().GetValue("unknown").LongValue(), 0);
}

TEST_F(RemoteConfigTest, FetchedValuesApplyOnlyOnceActivated) {
  service().settings().fetchUrl = server_.Url("/remote-config.json");
  // The argument is the greatest cache age accepted, in seconds, so 0 goes to the network.
  auto fetch = service().FetchAsync(0);
  Wait(fetch);
  ASSERT_TRUE(fetch.IsCompletedSuccessfully()) << fetch.Error();
  EXPECT_EQ(service().Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(service().GetValue("Interstitial_Ad_Duration").LongValue(), 30);  // not active yet

  auto activate = service().ActivateAsync();
  Wait(activate);
  EXPECT_TRUE(activate.Result());
  EXPECT_EQ(service().GetValue("Interstitial_Ad_Duration").LongValue(), 60);
  EXPECT_EQ(service().GetValue("Interstitial_Ad_Duration").Source(), ConfigValueSource::RemoteValue);
  // A served array is kept as compact JSON text. The multipliers below were served as a string
  // that already held JSON, and come back with one level of escaping removed; both end up in the
  // same form.
  EXPECT_EQ(service().GetValue("Stage_Prices").StringValue(), R"(["0","500"])");
  EXPECT_EQ(service().GetValue("Stage_Floor_Multipliers").StringValue(), R"(["1.5","2"])");
  // The served number 0 replaces the default "1", so a bare JSON number has to convert to a
  // boolean as well as a quoted one does.
  EXPECT_FALSE(service().GetValue("tutorial_enabled").BooleanValue());
  EXPECT_DOUBLE_EQ(service().GetValue("ratio").DoubleValue(), 0.25);
  // A served null counts as no value at all, so without a default the key falls back to
  // StaticValue.
  EXPECT_EQ(service().GetValue("gone").Source(), ConfigValueSource::StaticValue);
  EXPECT_EQ(service().GetValue("Version").LongValue(), 3);  // not served: the default stands

  auto again = service().ActivateAsync();
  Wait(again);
  EXPECT_FALSE(again.Result());  // nothing new to activate
}

TEST_F(RemoteConfigTest, CacheAgeSkipsTheNetworkWhileFresh) {
  service().settings().fetchUrl = server_.Url("/remote-config.json");
  Wait(service().FetchAsync(0));
  // The first result is moments old, well under 3600 seconds, so the task completes without a
  // request and the count stays at 1. The next fetch, with 0, raises it to 2.
  Wait(service().FetchAsync(3600));
  EXPECT_EQ(hits_.load(), 1);
  Wait(service().FetchAsync(0));
  EXPECT_EQ(hits_.load(), 2);
}

// One way for a fetch to fail, with the reason expected in Info() and the number of error and
// warning lines it may log.
struct FailedFetch {
  const char* path;  // nullptr: no URL set
  engine::FetchFailureReason reason;
  int errors;
  int warnings;
};

TEST_F(RemoteConfigTest, FailedFetchLeavesTheDefaultsWithOneLogLine) {
  // A body that arrives but cannot be used is Invalid and logs an error, an HTTP 500 is Error and
  // logs a warning, and a fetch without a URL logs nothing.
  const FailedFetch cases[] = {
      {nullptr, engine::FetchFailureReason::Error, 0, 0},
      {"/malformed.json", engine::FetchFailureReason::Invalid, 1, 0},
      {"/array.json", engine::FetchFailureReason::Invalid, 1, 0},
      {"/broken.json", engine::FetchFailureReason::Error, 0, 1},
  };
  for (const FailedFetch& c : cases) {
    SCOPED_TRACE(c.path ? c.path : "no URL");
    // The rows share one world and one log. Without clearing, the "/array.json" row would count
    // two errors, its own and the one from "/malformed.json".
    log().Clear();
    service().settings().fetchUrl = c.path ? server_.Url(c.path) : "";
    auto fetch = service().FetchAsync(0);
    Wait(fetch);
    EXPECT_TRUE(fetch.IsFaulted());
    EXPECT_EQ(service().Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(service().Info().lastFetchFailureReason, c.reason);
    auto activate = service().ActivateAsync();
    Wait(activate);
    // The failed fetch staged nothing, so the activation completes but reports that it changed
    // nothing.
    EXPECT_FALSE(activate.Result());
    EXPECT_EQ(service().GetValue("Interstitial_Ad_Duration").LongValue(), 30);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), c.errors);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), c.warnings);
  }
}

TEST_F(RemoteConfigTest, TestControlsFailDelayAndHang) {
  service().settings().fetchUrl = server_.Url("/remote-config.json");
  // Fails one fetch before any request is sent, hence the zero hits, and then wears off: the next
  // fetch succeeds without a reset.
  service().testControls().failNext = true;
  auto failed = service().FetchAsync(0);
  Wait(failed);
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_EQ(hits_.load(), 0);

  service().testControls().delaySeconds = 1.0;
  auto late = service().FetchAsync(0);
  // The delay counts from the response's arrival on the main thread.
  ASSERT_TRUE(crag::testing::PumpUntil(
      world(), [&] { return hits_.load() > 0 && world().System<engine::WebRequestSystem>().InFlightCount() == 0; }));
  // 0.5 seconds is short of the 1.0 second delay; with the 0.6 that follow, 1.1 seconds have
  // passed and the task must be done.
  Seconds(0.5);
  EXPECT_FALSE(late.IsCompleted());
  Seconds(0.6);
  EXPECT_TRUE(late.IsCompletedSuccessfully());

  service().testControls().delaySeconds = 0;
  service().testControls().neverComplete = true;
  // The delayed fetch has staged 60. An activation that hangs must not apply it, so the default 30
  // is still read below.
  auto hung = service().ActivateAsync();
  Seconds(2);
  EXPECT_FALSE(hung.IsCompleted());
  EXPECT_EQ(service().GetValue("Interstitial_Ad_Duration").LongValue(), 30);
}

TEST_F(RemoteConfigTest, EndingTheWorldMidFetchCallsNothingBack) {
  service().settings().fetchUrl = server_.Url("/remote-config.json");
  bool called = false;
  service().FetchAsync(0).ContinueWithOnMainThread([&](const engine::SdkVoidTask&) { called = true; });
  RestartWorld();
  // The predicate is never true, so the pump runs for its full 0.1 seconds and gives a late answer
  // time to show up. Its false result is expected and ignored.
  crag::testing::PumpUntil(world(), [] { return false; }, 0.1);
  EXPECT_FALSE(called);
}

TEST(ConfigValue, ReadsAsTheRealServiceDoes) {
  using engine::ConfigValue;
  const ConfigValue remote("42", ConfigValueSource::RemoteValue);
  EXPECT_EQ(remote.LongValue(), 42);
  EXPECT_DOUBLE_EQ(remote.DoubleValue(), 42.0);
  EXPECT_THROW(static_cast<void>(remote.BooleanValue()), engine::ConfigValueError);

  const ConfigValue text("[\"1\"]", ConfigValueSource::RemoteValue);
  // Starts at a value the text cannot produce, to show that a failed conversion leaves the output
  // untouched.
  std::int64_t n = 7;
  EXPECT_FALSE(text.TryLongValue(n));
  EXPECT_EQ(n, 7);
  EXPECT_THROW(static_cast<void>(text.LongValue()), engine::ConfigValueError);

  struct Flag {
    const char* text;
    bool parses;
    bool value;
  };
  // Letter case does not matter, and a number other than 0 or 1 is not a boolean, so "2" is
  // refused instead of being read as true.
  const Flag flags[] = {{"1", true, true},    {"TRUE", true, true}, {"yes", true, true}, {"on", true, true},
                        {"0", true, false},   {"False", true, false}, {"", true, false}, {"off", true, false},
                        {"2", false, false},  {"maybe", false, false}};
  for (const Flag& f : flags) {
    // Starts as the opposite of the expected value, so a call that reports success without writing
    // its output fails the check.
    bool out = !f.value;
    EXPECT_EQ(ConfigValue(f.text, ConfigValueSource::RemoteValue).TryBooleanValue(out), f.parses) << f.text;
    if (f.parses) {
      EXPECT_EQ(out, f.value) << f.text;
    }
  }
}

}  // namespace
