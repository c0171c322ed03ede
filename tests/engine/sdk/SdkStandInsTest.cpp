// The SDK stand-ins' own answers: where their callbacks run, what the analytics stand-in leaves for a developer to
// read, and what the crash reporter hears of the engine log.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/log/LogTap.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/sdk/TrackingConsent.h"
#include "engine/time/WallClock.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/testkit/EngineTest.h"

namespace {

using engine::AnalyticsSdk;

using SdkStandInsTest = crag::testing::EngineTest;

// Runs the same check with the worker control off and on, each time in a new world, and compares
// the thread of the callback with the test's own.
TEST_F(SdkStandInsTest, RawCallbacksRunOnTheMainThreadOrOnAWorkerAsTheControlsSay) {
  for (bool worker : {false, true}) {
    SCOPED_TRACE(worker ? "worker thread" : "main thread");
    RestartWorld();
    // The test pumps the world itself, so its own thread is the main thread.
    const std::thread::id mainThread = std::this_thread::get_id();
    // Atomic because the callback may write these on a worker while this thread polls them.
    std::atomic<bool> answered{false};
    std::atomic<bool> onMain{false};
    AnalyticsSdk& sdk = world().System<AnalyticsSdk>();
    sdk.testControls().workerThread = worker;
    sdk.CheckAndFixDependencies([&](engine::DependencyStatus status) {
      // Stored before answered, because the pump stops as soon as answered is true. In the reverse
      // order the check below could read onMain before it was written.
      onMain = std::this_thread::get_id() == mainThread;
      answered = status == engine::DependencyStatus::Available;
    });
    EXPECT_FALSE(answered.load());  // never inside the call
    (void)crag::testing::PumpUntil(world(), [&] { return answered.load(); });
    EXPECT_TRUE(answered.load());
    EXPECT_EQ(onMain.load(), !worker);
  }
}

TEST_F(SdkStandInsTest, TheSocialSdkAndTheConsentPromptFailOrHangOnRequest) {
  struct Case {
    const char* name;
    bool fail;
    bool never;
  };
  const Case cases[] = {{"answers", false, false}, {"fails", true, false}, {"never answers", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartWorld();
    engine::SocialSdk& social = world().System<engine::SocialSdk>();
    engine::TrackingConsent& consent = world().System<engine::TrackingConsent>();
    for (engine::SdkTestControls* controls : {&social.testControls(), &consent.testControls()}) {
      controls->failNext = c.fail;
      controls->neverComplete = c.never;
    }
    int socialAnswers = 0;
    // Stays empty until the callback runs, which keeps "no answer yet" apart from an answer of
    // Denied.
    std::optional<engine::TrackingAuthorization> answer;
    social.Init([&] { ++socialAnswers; });
    consent.RequestAuthorization([&](engine::TrackingAuthorization a) { answer = a; });
    Frames(2);
    // A failed Init still calls back once. The callback means only that the attempt is over, and
    // IsInitialized tells whether it worked.
    EXPECT_EQ(socialAnswers, c.never ? 0 : 1);
    EXPECT_EQ(social.IsInitialized(), !c.fail && !c.never);
    EXPECT_EQ(answer.has_value(), !c.never);
    if (answer) {
      // The prompt has no separate error answer: a failure arrives as Denied.
      EXPECT_EQ(*answer, c.fail ? engine::TrackingAuthorization::Denied : engine::TrackingAuthorization::Authorized);
    }
  }
}

TEST_F(SdkStandInsTest, EveryLoggedEventIsOneJsonLineOfABoundedFile) {
  AnalyticsSdk& sdk = world().System<AnalyticsSdk>();
  // The three parameters cover an integer, a float and a string, and each keeps its JSON type in
  // the file. 0.5 has an exact binary form, so it prints without stray digits.
  sdk.LogEvent("stageStart", {{"coin_amount", 250}, {"fuel", 0.5f}, {"stage", "Desert"}});
  const std::string text = engine::ReadFile(engine::AnalyticsEventFile::Path()).value_or("");
  EXPECT_EQ(text, "{\"name\":\"stageStart\",\"params\":{\"coin_amount\":250,\"fuel\":0.5,\"stage\":\"Desert\"}}\n");

  // An iconClick line takes 47 bytes with its newline, so the ten come to 470 and at most four fit
  // into 200. The file therefore has to rotate more than once during the loop.
  sdk.eventFile().maxBytes = 200;
  for (int i = 0; i < 10; ++i) sdk.LogEvent("iconClick", {{"session_id", i}});
  const auto size = std::filesystem::file_size(engine::AnalyticsEventFile::Path());
  EXPECT_LE(size, 200u);
  EXPECT_TRUE(std::filesystem::exists(engine::AnalyticsEventFile::RotatedPath()));
  const std::string newest = engine::ReadFile(engine::AnalyticsEventFile::Path()).value_or("");
  // The last event must be in the current file and not in the rotated one.
  EXPECT_NE(newest.find("\"session_id\":9}"), std::string::npos);
  // One stageStart and ten iconClick events: the count includes lines that rotation has already
  // dropped.
  EXPECT_EQ(sdk.LoggedEventCount(), 11u);
}

TEST_F(SdkStandInsTest, TheCrashReporterKeepsTheEngineLogsErrorLinesFromAnyThread) {
  AnalyticsSdk& sdk = world().System<AnalyticsSdk>();
  engine::Log::Info("an info line");
  engine::Log::Warning("a warning line");
  engine::Log::Error("a tool raised this");
  // Joined at once, so the worker's line has been logged before the next check. It is still not
  // among the kept lines, since those are added on the main thread.
  std::thread([] { engine::Log::Error("from a worker"); }).join();
  ASSERT_EQ(sdk.CrashLogLines().size(), 1u);
  EXPECT_EQ(sdk.CrashLogLines()[0], "error: a tool raised this");
  Frames(1);  // the worker's line is kept on the main thread
  ASSERT_EQ(sdk.CrashLogLines().size(), 2u);
  EXPECT_EQ(sdk.CrashLogLines()[1], "error: from a worker");
}

TEST_F(SdkStandInsTest, ALogTapHearsEveryLineButNotItsOwn) {
  std::vector<std::string> heard;
  {
    // The tap listens for as long as this object lives, so the inner block decides when it stops.
    // The vector it writes to is declared outside and outlives it.
    engine::LogTap tap([&heard](const engine::LogLine& line) {
      heard.push_back(line.text);
      engine::Log::Warning("echo of " + line.text);  // reaches the log, not the tap again
    });
    engine::Log::Info("one");
    engine::Log::Error("two");
  }
  engine::Log::Info("after the tap");
  // An exact match: neither the echoes nor the line logged after the block may appear.
  EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(log().Contains("echo of two"));
}

TEST_F(SdkStandInsTest, TheJobSchedulerStoresWhatItWasGivenAndThrowsWhenTold) {
  engine::EventSyncJobScheduler& jobs = engine::JavaBridge::Current().eventSyncJobs();
  int taken = 0;
  jobs.SetTakenListener([&taken](int) { ++taken; });
  // Gets the context the way Android code does, from the current activity to its application
  // context.
  const engine::JavaObject context = engine::JavaClass(engine::JavaBridge::kPlayerClass)
                                         .GetStatic<engine::JavaObject>("currentActivity")
                                         .Call<engine::JavaObject>("getApplicationContext");
  engine::JavaObject scheduler(engine::EventSyncJobScheduler::kClassName);
  scheduler.Call("scheduleEventSyncJob", context, 10, std::string("[1]"));
  ASSERT_EQ(jobs.Jobs().size(), 1u);
  // The job holds the path of a file with the payload, not the payload itself.
  EXPECT_EQ(engine::ReadFile(jobs.Jobs()[0].file).value_or(""), "[1]");
  EXPECT_EQ(taken, 0);  // the report comes later, on the main thread
  Frames(1);
  EXPECT_EQ(taken, 1);

  jobs.testControls().failNext = true;
  EXPECT_THROW(scheduler.Call("scheduleEventSyncJob", context, 10, std::string("[2]")), engine::JavaException);
  // This call leaves out the context, and an argument list that does not fit also surfaces as a
  // JavaException. Neither throwing call adds a job, so the count stays at 1.
  EXPECT_THROW(scheduler.Call("scheduleEventSyncJob", 10, std::string("[2]")), engine::JavaException);
  EXPECT_EQ(jobs.Jobs().size(), 1u);
  // The listener refers to a local counter, so it is removed before the test returns.
  jobs.SetTakenListener(nullptr);
}

TEST_F(SdkStandInsTest, AHeldWallClockMovesOnlyByHand) {
  engine::WallClock& wall = world().System<engine::WallClock>();
  wall.Hold();
  const double held = wall.Now();
  Frames(10);
  // Compared exactly: while held, the clock must return the very same number however many frames
  // run.
  EXPECT_EQ(wall.Now(), held);
  wall.Advance(5.0);
  EXPECT_EQ(wall.Now(), held + 5.0);
}

}  // namespace
