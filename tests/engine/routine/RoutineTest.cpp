// Routine waits against the world's clock, including time scale 0 and 0.5.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Behaviour.h"
#include "engine/time/Time.h"
#include "tests/testkit/EngineTest.h"

namespace {

using engine::Routine;
using ::testing::ElementsAre;

class Host : public engine::Behaviour {};

class RoutineTest : public crag::testing::EngineTest {
 protected:
  // The base class is built before this member, so world() has to work as soon as the EngineTest
  // constructor is done, ahead of SetUp.
  Host* host = world().CreateGameObject("host")->AddComponent<Host>();
  std::vector<std::string> log;
};

// The reference parameter stays in the routine's own frame across both waits, so the vector has to
// outlive the routine. The realtime wait starts when the scaled one has ended, so the two
// durations add up.
Routine SecondsThenMark(std::vector<std::string>& log, float scaled, float real) {
  log.push_back("begin");
  co_await engine::WaitForSeconds{scaled};
  log.push_back("scaled@" + std::to_string(engine::Time::frameCount()));
  co_await engine::WaitForSecondsRealtime{real};
  log.push_back("real@" + std::to_string(engine::Time::frameCount()));
}

// No frame is stepped here, so the entry can only come from StartRoutine itself, which runs the
// body up to its first co_await.
TEST_F(RoutineTest, FirstStepRunsAtOnce) {
  host->StartRoutine(SecondsThenMark(log, 1.f, 1.f));
  EXPECT_THAT(log, ElementsAre("begin"));
}

struct ScaleCase {
  float timeScale;
  int scaledFrame;  // frame at which a 0.5 s scaled wait ends (-1: never within 120 frames)
};

// RoutineTest already brings the ::testing::Test base, so just the parameter interface is added;
// TestWithParam would bring a second one.
class RoutineTimeScale : public RoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineTimeScale, ScaledWaitFollowsTimeScaleWhileRealtimeWaitDoesNot) {
  engine::Time::SetTimeScale(GetParam().timeScale);
  host->StartRoutine(SecondsThenMark(log, 0.5f, 0.25f));
  Frames(120);
  if (GetParam().scaledFrame < 0) {
    EXPECT_THAT(log, ElementsAre("begin"));
    // Only real time runs: lift the pause and the routine carries on.
    engine::Time::SetTimeScale(1.f);
    // Frames were still counted during the pause. From frame 120 the scaled wait needs its full 30
    // frames, which gives 150, and the 0.25 s realtime wait another 15, which gives 165.
    Frames(45);
    EXPECT_THAT(log, ElementsAre("begin", "scaled@150", "real@165"));
  } else {
    const int scaled = GetParam().scaledFrame;
    // The realtime part takes 15 frames at either scale. At scale 0.5 the marks are 60 and 75; a
    // second wait that followed the scale would end at 90.
    EXPECT_THAT(log, ElementsAre("begin", "scaled@" + std::to_string(scaled),
                                 "real@" + std::to_string(scaled + 15)));
  }
}

// A frame lasts 1/60 s, so 0.5 s takes 30 frames at scale 1. At scale 0.5 a frame adds 1/120 s of
// scaled time and the wait takes 60.
INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScale,
                         ::testing::Values(ScaleCase{1.f, 30}, ScaleCase{0.5f, 60}, ScaleCase{0.f, -1}));

TEST_F(RoutineTest, FrameWaitsResumeAtTheirFramePoints) {
  auto body = [](std::vector<std::string>& out) -> Routine {
    co_await engine::NextFrame{};
    out.push_back("next@" + std::to_string(engine::Time::frameCount()));
    co_await engine::WaitForEndOfFrame{};
    out.push_back("eof@" + std::to_string(engine::Time::frameCount()));
    co_await engine::WaitForEndOfFrame{};
    out.push_back("eof@" + std::to_string(engine::Time::frameCount()));
    co_await engine::WaitForFixedUpdate{};
    out.push_back("fixed@" + std::to_string(engine::Time::frameCount()));
  };
  host->StartRoutine(body(log));
  Frames(4);
  // An end-of-frame wait begun in the middle of frame 1 still ends in frame 1, but one begun at
  // the end of a frame ends with the next. The fixed-update wait begun at the end of frame 2
  // therefore resumes in frame 3.
  EXPECT_THAT(log, ElementsAre("next@1", "eof@1", "eof@2", "fixed@3"));
}

TEST_F(RoutineTest, UntilWhileAndChildRoutines) {
  bool flag = false;
  auto child = [](std::vector<std::string>& out) -> Routine {
    co_await engine::NextFrame{};
    out.push_back("child done");
  };
  // A lambda coroutine reads its captures through the closure object, not through its own frame,
  // so the closure has to be a named local that lives as long as the routine.
  auto parent = [&](std::vector<std::string>& out) -> Routine {
    co_await engine::WaitUntil{[&] { return flag; }};
    out.push_back("until");
    co_await engine::WaitWhile{[&] { return flag; }};
    out.push_back("while");
    co_await child(out);
    out.push_back("after child");
  };
  host->StartRoutine(parent(log));
  Frames(3);
  EXPECT_TRUE(log.empty());
  flag = true;
  Frames(1);
  EXPECT_THAT(log, ElementsAre("until"));
  flag = false;
  Frames(1);
  EXPECT_THAT(log, ElementsAre("until", "while"));
  // The child began in the previous frame, right after "while", and was already waiting for the
  // next one. When it ends, the parent carries on in the same frame.
  Frames(1);
  EXPECT_THAT(log, ElementsAre("until", "while", "child done", "after child"));
}

// Tells through a flag outside the routine that a local of the routine was destroyed; the flag has
// to outlive the probe.
struct Probe {
  bool* destroyed;
  ~Probe() { *destroyed = true; }
};

TEST_F(RoutineTest, StoppingDestroysTheFrameAndOwnerDisableStopsAll) {
  bool destroyed = false;
  auto forever = [](bool* flag) -> Routine {
    Probe probe{flag};
    while (true) co_await engine::NextFrame{};
  };
  engine::RoutineHandle handle = host->StartRoutine(forever(&destroyed));
  Frames(2);
  host->StopRoutine(handle);
  EXPECT_TRUE(destroyed) << "locals' destructors run when a routine is stopped";
  // The test never reassigns the handle, so it reads as null because its routine is gone.
  EXPECT_TRUE(handle.IsNull());

  bool second = false;
  host->StartRoutine(forever(&second));
  host->SetEnabled(false);
  EXPECT_TRUE(second);
  EXPECT_EQ(world().Routines().Count(), 0u);
  EXPECT_TRUE(host->StartRoutine(forever(&second)).IsNull()) << "a disabled behaviour starts nothing";
}

TEST_F(RoutineTest, RoutineMayStopItselfAndAwaitAnother) {
  engine::RoutineHandle self;
  auto stopper = [&]() -> Routine {
    // This wait is needed: the first step runs inside StartRoutine, before its result has been
    // assigned to self, so a stop in that step would be given a null handle.
    co_await engine::NextFrame{};
    log.push_back("stopping");
    host->StopRoutine(self);
    log.push_back("rest of step");  // the step runs to its next wait; then the frame goes
    co_await engine::NextFrame{};
    log.push_back("never");
  };
  self = host->StartRoutine(stopper());
  auto waiter = [&](engine::RoutineHandle other) -> Routine {
    co_await other;
    log.push_back("waiter resumed");
  };
  host->StartRoutine(waiter(self));
  Frames(3);
  // The waiter resumes although the routine it awaited was stopped and never reached its end, so a
  // stop releases those who wait on it.
  EXPECT_THAT(log, ElementsAre("stopping", "rest of step", "waiter resumed"));
}

}  // namespace

namespace {

// Owned state lives in the routine's locals; predicates reach it by reference (see Waits.h), also through a
// stored std::function.
TEST_F(RoutineTest, PredicatesReachOwnedStateByReference) {
  auto body = [](std::vector<std::string>& out) -> engine::Routine {
    std::string label = "ready";
    int frames = 0;
    // Polls raise frames to 1, 2 and 3, and the third ends the wait. The label is compared only
    // once the count has reached 3.
    co_await engine::WaitUntil{[&label, &frames] { return ++frames >= 3 && label == "ready"; }};
    std::function<bool()> stillWaiting = [&frames] { return ++frames < 6; };
    co_await engine::WaitWhile{stillWaiting};
    out.push_back(label + std::to_string(frames));
  };
  host->StartRoutine(body(log));
  Frames(10);
  // The second wait goes on from 3 and ends when its predicate sees 6. A further poll after either
  // wait had ended would give a higher number.
  EXPECT_THAT(log, ElementsAre("ready6"));
}

}  // namespace
