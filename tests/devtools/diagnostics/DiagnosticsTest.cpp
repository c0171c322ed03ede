// The crash tester's cadence and what reaches the log; the frame counter's reading.

#include <cmath>

#include <gtest/gtest.h>

#include "devtools/diagnostics/CrashlyticsTester.h"
#include "devtools/diagnostics/FPSCounter.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "tests/testkit/EngineTest.h"

namespace crag::devtools {
namespace {

using DiagnosticsTest = crag::testing::EngineTest;

// Failures lie 61 frames apart: 1, 62, 123. The next would be frame 184, so 130 frames hold
// exactly three, and the loop reaching its end shows that the error does not escape the frame.
TEST_F(DiagnosticsTest, TheTesterRaisesInTheFirstFrameAndEvery61stAndTheFrameGoesOn) {
  engine::GameObject::Create("Tester")->AddComponent<CrashlyticsTester>();
  int frames = 0;
  std::vector<int> failing;
  for (int frame = 1; frame <= 130; ++frame) {
    const int before = log().Count(engine::LogLevel::Error);
    Frames(1);
    ++frames;
    // A rise in the error count during this one frame marks it as failing.
    if (log().Count(engine::LogLevel::Error) > before) failing.push_back(frame);
  }
  EXPECT_EQ(failing, (std::vector<int>{1, 62, 123}));
  EXPECT_EQ(frames, 130);
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "test exception please ignore"), 3);
  EXPECT_EQ(log().Lines().back().context, "Tester");
}

TEST_F(DiagnosticsTest, TheTestErrorsReachTheCrashReporting) {
  engine::AnalyticsSdk& sdk = engine::AnalyticsSdk::Current();
  // Records from earlier use of this shared instance would otherwise be counted below.
  sdk.ClearRecords();
  engine::GameObject::Create("Tester")->AddComponent<CrashlyticsTester>();
  // Just long enough to include the second failure, in frame 62.
  Frames(62);
  int reports = 0;
  for (const std::string& line : sdk.CrashLogLines()) {
    if (line.find("test exception please ignore") != std::string::npos) ++reports;
  }
  EXPECT_EQ(reports, 2);
}

// Uses the tester as a plain object, with no engine loop around it to catch the error. The first
// tick throws and leaves the countdown at 60, the next 60 pass quietly, and the 62nd throws again.
TEST_F(DiagnosticsTest, TickAndThrowLeavesTheErrorToItsCaller) {
  CrashlyticsTester tester;
  EXPECT_THROW(tester.TickAndThrow(), std::runtime_error);
  EXPECT_EQ(tester.FrameCountdown(), 60);
  for (int i = 0; i < 60; ++i) EXPECT_NO_THROW(tester.TickAndThrow());
  try {
    tester.TickAndThrow();
    ADD_FAILURE() << "no error in the 62nd tick";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "test exception please ignore");
  }
}

TEST_F(DiagnosticsTest, TheCounterShowsTheMeanFrameRateOfEachInterval) {
  FPSCounter counter;
  counter.updateInterval = 0.5f;
  EXPECT_EQ(FPSCounter::Reading(counter.CurrentFps()), "0.0FPS");
  counter.StartInterval();
  // One frame of 0.25 s is a rate of 4, but the 0.5 s interval is not over, so the reading stays
  // at zero until the second such frame completes it.
  counter.Count(0.25f, 1.f);
  EXPECT_EQ(FPSCounter::Reading(counter.CurrentFps()), "0.0FPS");
  counter.Count(0.25f, 1.f);
  EXPECT_EQ(FPSCounter::Reading(counter.CurrentFps()), "4.0FPS");
  // The mean of the rates, not frames over time: 10 and 2 frames per second make 6.
  counter.Count(0.1f, 1.f);
  // Two frames in 0.6 s would give about 3.3 if frames were divided by time.
  counter.Count(0.5f, 1.f);
  EXPECT_EQ(FPSCounter::Reading(counter.CurrentFps()), "6.0FPS");
}

TEST_F(DiagnosticsTest, PausedFramesNeitherCountNorShowNaN) {
  FPSCounter counter;
  // With a zero interval even a single frame can end it, so a paused frame of zero length could
  // lead to a division of zero by zero.
  counter.updateInterval = 0.f;
  counter.StartInterval();
  counter.Count(0.f, 0.f);
  EXPECT_EQ(FPSCounter::Reading(counter.CurrentFps()), "0.0FPS");
  counter.Count(0.02f, 1.f);
  // The paused frame must leave the 50 from the 0.02 s frame on show.
  counter.Count(0.f, 0.f);
  EXPECT_EQ(FPSCounter::Reading(counter.CurrentFps()), "50.0FPS");
  EXPECT_EQ(FPSCounter::Reading(std::nanf("")), "0.0FPS");
}

TEST_F(DiagnosticsTest, TheCounterOutlivesASceneChangeAndKeepsItsInterval) {
  world().Scenes().Register(0, "First", [](engine::Scene&) {});
  world().Scenes().Register(1, "Second", [](engine::Scene&) {});
  world().Scenes().LoadScene(0);
  Frames(1);
  engine::GameObject* object = engine::GameObject::Create("FPSCounter");
  // Inactive while updateInterval is set, so the first interval already uses it.
  object->SetActive(false);
  auto* counter = object->AddComponent<FPSCounter>();
  counter->updateInterval = 1.f;
  object->SetActive(true);
  Frames(30);  // half an interval
  world().Scenes().LoadScene(1);
  // The test clock runs at 60 frames per second, so 30 + 40 frames pass the 1 s interval. Had the
  // change restarted it, 40 frames would be only 0.67 s and the reading still zero.
  Frames(40);
  // Checked before the counter pointer is used again, since the scene change would leave it
  // dangling had the object been destroyed.
  ASSERT_NE(engine::FindObjectOfType<FPSCounter>(), nullptr);
  EXPECT_NEAR(counter->CurrentFps(), 60.f, 0.5f);  // the interval that began before the change ended after it
  ASSERT_NE(counter->Label(), nullptr);
  EXPECT_EQ(counter->Label()->text(), FPSCounter::Reading(counter->CurrentFps()));
}

}  // namespace
}  // namespace crag::devtools
