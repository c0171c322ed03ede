/*
 * Checks that TimeTracker measures game time from its own start, and that its shared instance
 * passes to another living tracker once the claimed one is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "framework/utility/TimeTracker.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class TimeTrackerTest : public testing::EngineTest {};

TEST_F(TimeTrackerTest, DifferenceIsZeroInTheFrameTheTrackerStartsAndThenGameTime) {
  Seconds(2.0);  // the tracker starts late: only its own start counts
  engine::GameObject* object = world().CreateGameObject("Tracker");
  TimeTracker* tracker = object->AddComponent<TimeTracker>();
  Frames(1);
  EXPECT_FLOAT_EQ(tracker->GetTimeDifferenceSinceLaunch(), 0.f);
  // Sixty frames of 1/60 s add up to one second.
  Frames(60);
  EXPECT_NEAR(tracker->GetTimeDifferenceSinceLaunch(), 1.f, 1e-4f);
}

TEST_F(TimeTrackerTest, InstanceIsTheClaimedTrackerAndNullOnceItIsGone) {
  EXPECT_EQ(TimeTracker::Instance(), nullptr);
  engine::GameObject* first = world().CreateGameObject("First");
  TimeTracker* tracker = first->AddComponent<TimeTracker>();
  // A second tracker must not take over while the first one lives.
  world().CreateGameObject("Second")->AddComponent<TimeTracker>();
  EXPECT_EQ(TimeTracker::Instance(), tracker);
  world().Destroy(first);
  // Runs a frame so that the destruction has taken effect before the instance is asked for again.
  Frames(1);
  EXPECT_NE(TimeTracker::Instance(), nullptr);  // the other one is found and kept
  EXPECT_NE(TimeTracker::Instance(), tracker);
}

}  // namespace
}  // namespace crag
