/*
 * Moves followers and a projector along a straight 20-unit path and checks position, percent and
 * end events, so expected values come from speed times time divided by 20. The fixture builds the
 * path and a follower whose two end events feed counters; the tests then advance the world and
 * compare. Positions reached over time get a tolerance for frame steps, while direct moves and
 * clamped ends are compared closely.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineProjector.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

class SplineFollowerTest : public crag::testing::EngineTest {
 protected:
  // A 20-unit straight path along +x.
  SplineComputer* MakePath(SplineSpace space = SplineSpace::World) {
    auto* c = world().CreateGameObject("Path")->AddComponent<SplineComputer>();
    c->space = space;
    c->spline = Spline(SplineType::Linear, {SplinePoint({0, 0, 0}), SplinePoint({20, 0, 0})});
    return c;
  }
  SplineFollower* MakeFollower(SplineComputer* path, float speed, SplineWrapMode mode) {
    GameObject* go = world().CreateGameObject("Rider");
    // Inactive while it is being set up, so the follower first becomes active with its spline,
    // speed, mode and subscriptions in place.
    go->SetActive(false);
    auto* f = go->AddComponent<SplineFollower>();
    f->spline = path;
    f->followSpeed = speed;
    f->wrapMode = mode;
    // The subscriptions and counters belong to the fixture, and a second call would overwrite the
    // handles, so a test makes one counted follower.
    ends = f->onEndReached.Subscribe([this](double) { ++endCount; });
    starts = f->onBeginningReached.Subscribe([this](double) { ++beginningCount; });
    go->SetActive(true);
    return f;
  }
  int endCount = 0;
  int beginningCount = 0;
  Subscription ends, starts;
};

TEST_F(SplineFollowerTest, RaisesItsEndEventOnceAndStopsThere) {
  SplineFollower* f = MakeFollower(MakePath(), 10.0f, SplineWrapMode::Default);
  // 10 units a second for one second is half of the path. The tolerance of 0.3 covers the frame
  // steps.
  Seconds(1.0);
  EXPECT_NEAR(f->transform()->position().x, 10.0f, 0.3f);
  EXPECT_EQ(endCount, 0);
  // Four seconds would cover 40 units, so the follower has been waiting at the end for about two
  // of them without raising the event again.
  Seconds(3.0);
  EXPECT_EQ(endCount, 1);
  EXPECT_DOUBLE_EQ(f->GetPercent(), 1.0);
  EXPECT_FLOAT_EQ(f->transform()->position().x, 20.0f);
  // Ten units remain from the middle, which takes one of the two seconds.
  f->Restart(0.5);
  Seconds(2.0);
  EXPECT_EQ(endCount, 2);  // a new arrival after leaving the end
}

TEST_F(SplineFollowerTest, StartsAtItsStartPositionFacingAlongThePath) {
  GameObject* go = world().CreateGameObject("Rider");
  go->SetActive(false);
  auto* f = go->AddComponent<SplineFollower>();
  f->spline = MakePath();
  f->startPosition = 0.25;
  f->followSpeed = 0.0f;
  go->SetActive(true);
  Frames(1);
  // A quarter of 20 units, applied on the first frame even though the speed is 0.
  EXPECT_FLOAT_EQ(go->transform()->position().x, 5.0f);
  EXPECT_NEAR(Vector3::Angle(go->transform()->forward(), Vector3::right()), 0.0f, 1e-3f);
  // Takes effect without a frame: 2.5 of 20 units is 0.125, which added to 0.25 gives 0.375, or x
  // = 7.5.
  f->Move(2.5f);
  EXPECT_DOUBLE_EQ(f->GetPercent(), 0.375);
  EXPECT_FLOAT_EQ(f->result().position.x, 7.5f);
}

TEST_F(SplineFollowerTest, LoopRaisesTheEndEventOnEveryPass) {
  SplineFollower* f = MakeFollower(MakePath(), 20.0f, SplineWrapMode::Loop);
  // 50 units are two and a half laps, hence two end events and a percent near 0.5.
  Seconds(2.5);
  EXPECT_EQ(endCount, 2);
  EXPECT_NEAR(f->GetPercent(), 0.5, 0.02);
}

TEST_F(SplineFollowerTest, PingPongTurnsAtBothEnds) {
  SplineFollower* f = MakeFollower(MakePath(), 20.0f, SplineWrapMode::PingPong);
  // 30 units are 20 out and 10 back. The 20 that follow go 10 back to the start and 10 forward
  // again, so the beginning is reached once.
  Seconds(1.5);
  EXPECT_EQ(endCount, 1);
  EXPECT_NEAR(f->GetPercent(), 0.5, 0.02);
  Seconds(1.0);
  EXPECT_EQ(beginningCount, 1);
}

TEST_F(SplineFollowerTest, LocalSplineMovesWithItsObject) {
  SplineComputer* path = MakePath(SplineSpace::Local);
  path->transform()->SetPosition(Vector3(0, 0, 5));
  path->transform()->SetLocalScale(Vector3(2, 2, 2));
  // The scale doubles the 20-unit path. Its midpoint goes from x = 10 to 20 and is then shifted by
  // the object's position.
  EXPECT_FLOAT_EQ(path->Length(), 40.0f);
  EXPECT_EQ(path->EvaluatePosition(0.5), Vector3(20, 0, 5));
  // Moved after it was evaluated once, to show that a later evaluation uses the new transform and
  // not a remembered one.
  path->transform()->SetPosition(Vector3(0, 3, 5));
  EXPECT_EQ(path->EvaluatePosition(0.5), Vector3(20, 3, 5));
}

TEST_F(SplineFollowerTest, MissingSplineIsHarmless) {
  SplineFollower* f = MakeFollower(nullptr, 5.0f, SplineWrapMode::Default);
  // Without a spline, neither the frame update nor Move may touch the transform.
  Frames(5);
  f->Move(3.0f);
  EXPECT_EQ(f->transform()->position(), Vector3::zero());
}

TEST_F(SplineFollowerTest, ProjectorTracksItsTarget) {
  SplineComputer* path = MakePath();
  Transform* target = world().CreateGameObject("Car")->transform();
  auto* p = world().CreateGameObject("Marker")->AddComponent<SplineProjector>();
  p->spline = path;
  p->projectTarget = target;
  p->applyPosition = true;
  target->SetPosition(Vector3(7, 4, 1));
  Frames(1);
  // The nearest point of the path to (7, 4, 1) is (7, 0, 0), and 7 of 20 units is 0.35.
  EXPECT_NEAR(p->GetPercent(), 0.35, 1e-6);
  EXPECT_EQ(p->transform()->position(), Vector3(7, 0, 0));
  // Once its target is gone, the projector must not read it any more and keeps the last percent.
  Destroy(target->gameObject());
  Frames(2);
  EXPECT_NEAR(p->GetPercent(), 0.35, 1e-6);  // kept
}

}  // namespace
}  // namespace engine
