/*
 * Checks the startup steps that the loading sequence waits for, and the ready flags that other
 * code consults. A table of SDK behaviours is applied through the test controls of the analytics
 * and social SDKs; the step then runs and frames are pumped until it finishes. Finished and ready
 * are separate results: a failed SDK still finishes its step, so loading can go on, but it never
 * counts as ready.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/sdk/SocialSdk.h"
#include "services/analytics/ATTContextController.h"
#include "services/analytics/CrashReportLogs.h"
#include "services/analytics/SocialSdkManager.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace crag {
namespace {

// How an SDK stand-in answers in a case.
struct Mode {
  const char* name;
  bool fail;
  // Unlike a failure, no answer arrives at all, so the step stays unfinished.
  bool never;
  bool worker;
};
const Mode modes[] = {
    {"answers", false, false, false},
    {"fails", true, false, false},
    {"never answers", false, true, false},
    {"answers on a worker thread", false, false, true},
};

// Writes all three controls, so a mode replaces the one before it completely. Call it before Run,
// which starts the SDK.
void Apply(engine::SdkTestControls& controls, const Mode& mode) {
  controls.failNext = mode.fail;
  controls.neverComplete = mode.never;
  controls.workerThread = mode.worker;
}

using StartupStepsTest = testing::AnalyticsFixture;

TEST_F(StartupStepsTest, TheAnalyticsStepFinishesOnItsSdksAnswerInEveryMode) {
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    Restart();
    SetOnline(true, false);
    Apply(engine::AnalyticsSdk::Current().testControls(), mode);
    log().Clear();
    step->Run();
    // The silent mode is skipped, as its wait could only run out. The result is ignored because
    // the expectation below reports a step that did not finish.
    if (!mode.never) (void)testing::PumpUntil(world(), [this] { return step->IsFinished(); });
    // Extra frames give a second session start, or a wrong finish in the silent mode, time to
    // show.
    Frames(2);
    // For the "fails" mode this is false: the step finishes, sdkReady stays false and no session
    // start is sent.
    const bool ready = !mode.fail && !mode.never;
    EXPECT_EQ(step->IsFinished(), !mode.never);  // a hung SDK is the loading controller's time-out to settle
    EXPECT_EQ(step->sdkReady, ready);
    int sessionStarts = 0;
    for (const engine::AnalyticsEvent& event : Online()) {
      if (event.name != "custom_session_start") continue;
      ++sessionStarts;
      ASSERT_EQ(event.parameters.size(), 1u);
      EXPECT_EQ(event.parameters[0].name, "CragAnalytics_Initialized");
      EXPECT_EQ(std::get<std::string>(event.parameters[0].value), "true");
    }
    EXPECT_EQ(sessionStarts, ready ? 1 : 0);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
  }
}

TEST_F(StartupStepsTest, OfflineTheStepsAreFinishedAtOnceAndTheSocialSdkIsNotStarted) {
  SetOnline(false, false);
  auto* social = world().CreateGameObject("Social")->AddComponent<SocialSdkManager>();
  auto* consent = world().CreateGameObject("Consent")->AddComponent<ATTContextController>();
  step->Run();
  social->Run();
  consent->Run();
  EXPECT_TRUE(step->IsFinished());
  EXPECT_TRUE(social->IsFinished());
  EXPECT_TRUE(consent->IsFinished());
  // Frames pass before the count is read, so a start put off to a later frame would be caught too.
  Frames(3);
  EXPECT_EQ(engine::SocialSdk::Current().InitCalls(), 0);
  EXPECT_FALSE(social->IsInitialized());
}

TEST_F(StartupStepsTest, TheSocialStepFinishesOnItsSdksAnswerInEveryMode) {
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    Restart();
    SetOnline(true, false);
    Apply(engine::SocialSdk::Current().testControls(), mode);
    auto* social = world().CreateGameObject("Social")->AddComponent<SocialSdkManager>();
    log().Clear();
    social->Run();
    if (!mode.never) (void)testing::PumpUntil(world(), [social] { return social->IsFinished(); });
    Frames(2);
    EXPECT_EQ(social->IsFinished(), !mode.never);
    EXPECT_EQ(social->IsInitialized(), !mode.fail && !mode.never);
    // A failed start is reported once, at Info level; the other modes must not write the line.
    EXPECT_EQ(log().Count(engine::LogLevel::Info, "Failed to Initialize the Social SDK"), mode.fail ? 1 : 0);
  }
}

TEST_F(StartupStepsTest, TheAnalyticsStepIsNotFoundBeforeTheLoadingControllerWakes) {
  // The flag alone hides the step, which already exists here. Setting it back makes the same
  // object visible again.
  AnalyticsSdkInit::loadedAndReady = false;
  EXPECT_EQ(AnalyticsSdkInit::Instance(), nullptr);
  AnalyticsSdkInit::loadedAndReady = true;
  EXPECT_EQ(AnalyticsSdkInit::Instance(), step);
}

TEST_F(StartupStepsTest, CrashReportLinesGoOutOnlyWhileTheSdkIsReady) {
  SetOnline(true, false);
  CrashReportLogs::Log("before");
  step->sdkReady = true;
  CrashReportLogs::Log("after");
  const auto& lines = engine::AnalyticsSdk::Current().CrashLogLines();
  // The earlier line is dropped, not held back: it does not appear once the SDK becomes ready.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "after");
  EXPECT_TRUE(log().Contains("after"));
  EXPECT_FALSE(log().Contains("before"));
}

}  // namespace
}  // namespace crag
