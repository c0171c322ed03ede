/*
 * Checks the game clock: a scale of zero freezes scaled time while unscaled time goes on, and each
 * call that sets the scale is announced, even with the same value. Listeners are tied to the world
 * in which they subscribed.
 */
#include "game/flow/GameTime.h"

#include <gtest/gtest.h>

#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class GameTimeTest : public testing::EngineTest {};

TEST_F(GameTimeTest, ScaleZeroStopsScaledTimeWhileUnscaledTimeRuns) {
  Frames(2);
  GameTime::SetTimeScale(0.f);
  const float timeBefore = GameTime::Time();
  const float unscaledBefore = GameTime::UnscaledTime();
  Frames(1);
  EXPECT_EQ(GameTime::DeltaTime(), 0.f);
  EXPECT_GT(GameTime::UnscaledDeltaTime(), 0.f);
  EXPECT_EQ(GameTime::Time(), timeBefore);
  EXPECT_GT(GameTime::UnscaledTime(), unscaledBefore);
  GameTime::SetTimeScale(1.f);
  Frames(1);
  EXPECT_FLOAT_EQ(GameTime::DeltaTime(), GameTime::UnscaledDeltaTime());
}

TEST_F(GameTimeTest, EveryCallAnnouncesTheScaleAfterItIsInForceEvenWhenUnchanged) {
  std::vector<float> heard;
  // Reads the scale inside the listener, so a notice sent before the change would record the old
  // value.
  engine::Subscription listener = GameTime::OnTimeScaleChanged().Subscribe([&] { heard.push_back(GameTime::TimeScale()); });
  GameTime::SetTimeScale(0.5f);
  GameTime::SetTimeScale(0.5f);
  GameTime::SetTimeScale(1.f);
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.5f, 1.f}));
}

TEST_F(GameTimeTest, ListenersOfAnEarlierWorldAreNotCalled) {
  int calls = 0;
  // The handle is still held across the restart, so the silence comes from the change of world and
  // not from an ended subscription.
  engine::Subscription listener = GameTime::OnTimeScaleChanged().Subscribe([&] { ++calls; });
  RestartWorld();
  GameTime::SetTimeScale(0.f);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace crag
