#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, EdgesAndCenter) {
  const Rect r{1, 2, 4, 6};
  EXPECT_EQ(r.xMin(), 1.0f);
  EXPECT_EQ(r.xMax(), 5.0f);
  EXPECT_EQ(r.yMin(), 2.0f);
  EXPECT_EQ(r.yMax(), 8.0f);
  EXPECT_EQ(r.center(), Vector2(3, 5));
  EXPECT_EQ(r.size(), Vector2(4, 6));
  EXPECT_EQ(r.position(), Vector2(1, 2));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);

  Rect moved = r;
  moved.SetXMin(0);
  EXPECT_EQ(moved, Rect(0, 2, 5, 6));  // xMax kept
  moved.SetCenter({0, 0});
  EXPECT_EQ(moved, Rect(-2.5f, -3, 5, 6));
}

TEST(Rect, ContainsIncludesMinEdgesOnly) {
  const Rect r{0, 0, 2, 1};
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {{{0, 0}, true},  {{1, 0.5f}, true}, {{2, 0.5f}, false}, {{1, 1}, false},
                        {{-0.01f, 0.5f}, false}, {{1.99f, 0.99f}, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
  }
  const Rect inverted{2, 1, -2, -1};
  EXPECT_FALSE(inverted.Contains({1, 0.5f}));
  EXPECT_TRUE(inverted.Contains({1, 0.5f}, true));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
  const Rect r{0, 0, 2, 2};
  struct Case {
    Rect other;
    bool overlaps;
  };
  const Case cases[] = {{{1, 1, 2, 2}, true},  {{2, 0, 1, 1}, false}, {{0, 2, 1, 1}, false},
                        {{0.5f, 0.5f, 0.5f, 0.5f}, true}, {{-3, -3, 1, 1}, false}, {{-1, -1, 4, 4}, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << ", " << c.other.y;
    EXPECT_EQ(c.other.Overlaps(r), c.overlaps);
  }
  EXPECT_FALSE(r.Overlaps({3, 3, -2, -2}));
  EXPECT_TRUE(r.Overlaps({3, 3, -2, -2}, true));
}

}  // namespace
}  // namespace engine
