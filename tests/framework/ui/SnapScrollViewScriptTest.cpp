// The snap scroll view: which stop a position belongs to, gliding and arriving, requests from buttons and the
// garage, and dragging.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPointerDriver.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/SnapScrollViewScript.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class SnapScrollViewScriptTest : public testing::EngineTest {
 protected:
  // The screen state is static and outlives a test's world, so it is reset both before and after
  // each test.
  SnapScrollViewScriptTest() { engine::Screen::Reset(); }
  ~SnapScrollViewScriptTest() override { engine::Screen::Reset(); }

  // A 400 x 200 view over a content 1200 wide (horizontal span 800: stops 200 apart) or 1000 high (vertical
  // span 800).
  SnapScrollViewScript* View(ScrollAxis axis, engine::Vector2 start, int points = 5) {
    world().System<engine::UISystem>();
    engine::Transform* canvas = engine::UIFactory::CreateCanvas("Canvas")->transform();
    engine::Image* background = engine::UIFactory::CreateImage("View", canvas, {0.2f, 0.2f, 0.2f, 1.f}, {400.f, 200.f});
    engine::GameObject* viewObject = background->gameObject();
    viewObject->SetActive(false);
    engine::RectTransform* panel = engine::UIFactory::CreateRect("Content", viewObject->transform(),
                                                                 axis == ScrollAxis::Horizontal ? engine::Vector2{1200.f, 200.f}
                                                                                                : engine::Vector2{400.f, 1000.f});
    panel->SetAnchoredPosition(start);
    auto* view = viewObject->AddComponent<SnapScrollViewScript>();
    view->content = panel;
    view->scrollAxis = axis;
    view->numPoints = points;
    viewObject->SetActive(true);
    // Subscribing after activation is early enough, because the starting stop is reported in the
    // first frame, which the caller runs.
    subscription_ = view->OnSnap.Subscribe([this](int index) { snaps_.push_back(index); });
    return view;
  }
  [[nodiscard]] static engine::Vector2 ContentAt(const SnapScrollViewScript* view) {
    return view->content->anchoredPosition();
  }

  // Collects the reported stops in order and is not cleared by View, so tests that build several
  // views clear it themselves.
  std::vector<int> snaps_;
  engine::Subscription subscription_;
};

// With five stops 200 apart, f is (position + 400) / 200. Vertical stops use the rounded f as it
// is, so -190 gives 1.05 and stop 1. Horizontal ones count from the other end, so 300 gives 3.5,
// rounds to 4 and becomes 4 - 4 = 0.
TEST_F(SnapScrollViewScriptTest, APositionBelongsToItsNearestStopWithHalvesToTheEvenOne) {
  struct Case {
    ScrollAxis axis;
    float position;  // along the axis
    int stop;
  };
  const Case cases[] = {
      {ScrollAxis::Horizontal, 400.f, 0},   // +Sx/2: the first stop
      {ScrollAxis::Horizontal, -400.f, 4},  // -Sx/2: the last
      {ScrollAxis::Horizontal, 100.f, 2},   // f = 2.5 -> 2
      {ScrollAxis::Horizontal, 300.f, 0},   // f = 3.5 -> 4, counted from the other end
      {ScrollAxis::Vertical, -400.f, 0},
      {ScrollAxis::Vertical, 100.f, 2},     // f = 2.5 -> 2
      {ScrollAxis::Vertical, 300.f, 4},     // f = 3.5 -> 4
      {ScrollAxis::Vertical, -190.f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.axis) << " at " << c.position);
    RestartWorld();
    snaps_.clear();
    const engine::Vector2 start = c.axis == ScrollAxis::Horizontal ? engine::Vector2{c.position, 0.f}
                                                                    : engine::Vector2{0.f, c.position};
    SnapScrollViewScript* view = View(c.axis, start);
    Frames(1);
    ASSERT_EQ(snaps_.size(), 1u) << "the first frame reports the starting stop";
    EXPECT_EQ(snaps_[0], c.stop);
    EXPECT_EQ(view->TargetIndex(), c.stop);
  }
}

TEST_F(SnapScrollViewScriptTest, ReleasedItGlidesToItsStopAndJumpsOnItWithinTheThreshold) {
  // Stop 1 lies at 400 - 200 = 200, which is 70 away, against 130 to stop 2 at 0.
  SnapScrollViewScript* view = View(ScrollAxis::Horizontal, {130.f, 0.f});  // nearest stop 1 at x = 200
  Frames(1);
  // The first step covers 70 x 20 / 60 = 23.3 units and ends at about 153.3. That leaves 46.7,
  // under the threshold of 50, so the next frame jumps straight to 200.
  EXPECT_NEAR(ContentAt(view).x, 130.f + 70.f * 20.f / 60.f, 1e-3f) << "70 units away: a glide step of speed x dt";
  Frames(1);
  EXPECT_FLOAT_EQ(ContentAt(view).x, 200.f) << "within 50 units it lands on the stop";
  Seconds(1.0);
  EXPECT_FLOAT_EQ(ContentAt(view).x, 200.f);
  // Gliding, landing and resting on the same stop report it once.
  EXPECT_EQ(snaps_, (std::vector<int>{1}));
}

TEST_F(SnapScrollViewScriptTest, VerticalStopsMatchTheIndexSoTheViewSettlesOnTheNearestOne) {
  // Vertical stops run upwards from -400, so index 1 is at -400 + 200 = -200. If position and
  // index counted from opposite ends, each arrival would name a new target and the view would keep
  // moving.
  SnapScrollViewScript* view = View(ScrollAxis::Vertical, {0.f, -130.f});  // nearest stop 1 at y = -200
  Seconds(2.0);
  EXPECT_FLOAT_EQ(ContentAt(view).y, -200.f);
  EXPECT_EQ(snaps_, (std::vector<int>{1})) << "it does not walk stop by stop to an end";
}

TEST_F(SnapScrollViewScriptTest, AnArrowRequestGlidesToTheClampedStopAndEndsOnArrival) {
  SnapScrollViewScript* view = View(ScrollAxis::Horizontal, {400.f, 0.f});
  Frames(1);
  // Asks for stop 10 from stop 0, which is clamped to the last index, 4.
  view->IncreaseIndex(10);
  EXPECT_EQ(view->TargetIndex(), 4);
  Frames(1);
  EXPECT_EQ(snaps_, (std::vector<int>{0, 4})) << "the target is reported before the view gets there";
  EXPECT_TRUE(view->IsIndexForced());
  Seconds(2.0);
  EXPECT_FLOAT_EQ(ContentAt(view).x, -400.f);
  // The request must end on arrival, and the stops passed on the way must stay out of the list
  // while it is in force.
  EXPECT_FALSE(view->IsIndexForced());
  EXPECT_EQ(snaps_, (std::vector<int>{0, 4})) << "no stop on the way is reported";

  // One back from stop 4 is stop 3, at 400 - 3 x 200 = -200.
  view->DecreaseIndex(1);
  Seconds(2.0);
  EXPECT_FLOAT_EQ(ContentAt(view).x, -200.f);
  EXPECT_EQ(snaps_.back(), 3);
}

TEST_F(SnapScrollViewScriptTest, TheGarageSetsTargetsClampedAndReadsThemClamped) {
  SnapScrollViewScript* view = View(ScrollAxis::Horizontal, {400.f, 0.f});
  Frames(1);
  // The overload that takes a value writes the target: 0 + 9 is stored and the getter clamps it to
  // 4.
  view->TargetIndex(view->TargetIndex() + 9);
  EXPECT_EQ(view->TargetIndex(), 4) << "a raw write is stored as it is, read back clamped";
  EXPECT_FALSE(view->IsIndexForced()) << "and requests nothing";

  view->SetTargetIndex(-3);
  EXPECT_EQ(view->TargetIndex(), 0);
  // Unlike the raw write above, this makes the view glide to the stop, at 400 - 3 x 200 = -200.
  view->SetTargetIndex(3);
  Seconds(2.0);
  EXPECT_FLOAT_EQ(ContentAt(view).x, -200.f);
  EXPECT_EQ(snaps_.back(), 3);
}

TEST_F(SnapScrollViewScriptTest, ADragMovesByEachPointerMoveOnceAndNeverPastHalfTheSpan) {
  SnapScrollViewScript* view = View(ScrollAxis::Horizontal, {0.f, 0.f});
  Frames(1);
  engine::PointerEventData drag;
  // A move of 1000 from the middle is cut to half the 800 span, so the content stops at 400.
  drag.delta = {1000.f, 0.f};
  view->OnDrag(drag);
  Frames(1);
  EXPECT_FLOAT_EQ(ContentAt(view).x, 400.f);
  drag.delta = {-60.f, 0.f};
  view->OnDrag(drag);
  Frames(1);
  // 400 - 60 = 340: the part of the earlier move that was cut off is dropped, so moving back takes
  // effect at once.
  EXPECT_FLOAT_EQ(ContentAt(view).x, 340.f);
  Frames(10);
  // Also shows that the view does not snap during a drag, although stop 0 is just 60 units away.
  EXPECT_FLOAT_EQ(ContentAt(view).x, 340.f) << "a finger held still does not keep scrolling";
  drag.delta = {-5000.f, 0.f};
  view->OnDrag(drag);
  Frames(1);
  EXPECT_FLOAT_EQ(ContentAt(view).x, -400.f);

  // Ends the drag so that snapping resumes. The content already lies on stop 4 at -400 and must
  // stay there.
  view->OnEndDrag(drag);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(ContentAt(view).x, -400.f);
  EXPECT_EQ(snaps_.back(), 4);
}

TEST_F(SnapScrollViewScriptTest, ARealDragThroughTheEventSystemSnapsOnRelease) {
  SnapScrollViewScript* view = View(ScrollAxis::Horizontal, {400.f, 0.f});
  Frames(1);
  const auto centre = engine::UIPointerDriver::ScreenPointOf(view->gameObject());
  ASSERT_TRUE(centre.has_value());
  engine::UIPointerDriver::PressAt(*centre);
  Frames(1);
  // Five moves of 50 units, one per frame, add up to 250 units to the left.
  for (int step = 1; step <= 5; ++step) {
    engine::UIPointerDriver::MoveTo({centre->x - 50.f * static_cast<float>(step), centre->y});
    Frames(1);
  }
  Frames(5);  // held still
  const float held = ContentAt(view).x;
  EXPECT_LT(held, 400.f);
  // The bounds allow the content to travel less than the pointer but not more: 400 - 250 = 150 is
  // the furthest it may go.
  EXPECT_GE(held, 400.f - 250.f - 1e-3f) << "moved by the pointer's travel, not more";
  // Released where the last move ended, so the release adds no travel of its own.
  engine::UIPointerDriver::ReleaseAt({centre->x - 250.f, centre->y});
  Seconds(1.0);
  const float rest = ContentAt(view).x;
  // The resting stop depends on how far the content was dragged, so this checks that it lies a
  // whole number of 200-unit steps from the first stop. The index must agree: resting at 200 means
  // stop 1.
  EXPECT_FLOAT_EQ(std::fmod(400.f - rest, 200.f), 0.f) << "it rests on a stop";
  EXPECT_EQ(view->TargetIndex(), static_cast<int>(std::lround((400.f - rest) / 200.f)));
}

// Spacing stops by span / (points - 1) would divide by zero for one point. Both counts must give a
// single stop 0 at 400, reached from 100 without the position turning into NaN.
TEST_F(SnapScrollViewScriptTest, OneStopOrNoSpanLeavesASingleStopWithoutNaN) {
  for (int points : {1, 0}) {
    RestartWorld();
    snaps_.clear();
    SnapScrollViewScript* view = View(ScrollAxis::Horizontal, {100.f, 0.f}, points);
    Seconds(1.0);
    EXPECT_FALSE(std::isnan(ContentAt(view).x));
    EXPECT_FLOAT_EQ(ContentAt(view).x, 400.f);
    EXPECT_EQ(snaps_, (std::vector<int>{0}));
  }
}

}  // namespace
}  // namespace crag
