/*
 * Checks the carousel's arithmetic without any scene objects. The layout turns a scroll offset
 * into a position along the row of cards, and the selection turns such a position into the two
 * neighbouring indices, the selected one and the fraction between them. Both must give usable
 * results for degenerate input such as an empty row, a single card or a position that is not a
 * number.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "menus/garage/ShowroomSelection.h"
#include "menus/garage/VehicleCarouselLayout.h"

namespace crag {
namespace {

// Halves go to the even neighbour: 1.5 selects 2, 2.5 also selects 2, and 3.5 selects 4. The
// fraction is taken from the position before clamping, so -0.7 gives index 0 with 0.3, and 7.2 in
// a row of four gives index 3 with 0.2.
TEST(ShowroomSelectionTest, RoundsHalvesToTheEvenNeighbourAndClampsToTheRow) {
  struct Case {
    float position;
    int count;
    int lower, upper, selected;
    float between;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {0.f, 4, 0, 0, 0, 0.f},    {1.5f, 4, 1, 2, 2, 0.5f},  {2.5f, 4, 2, 3, 2, 0.5f},
      {3.5f, 5, 3, 4, 4, 0.5f},  {0.4f, 4, 0, 1, 0, 0.4f},  {2.6f, 4, 2, 3, 3, 0.6f},
      {-0.7f, 4, 0, 0, 0, 0.3f}, {7.2f, 4, 3, 3, 3, 0.2f},  {3.f, 4, 3, 3, 3, 0.f},
      // One vehicle, none, or a position that is not a number: the first model.
      {0.f, 1, 0, 0, 0, 0.f},    {2.5f, 1, 0, 0, 0, 0.f},   {1.f, 0, 0, 0, 0, 0.f},
      {nan, 4, 0, 0, 0, 0.f},    {inf, 4, 3, 3, 3, 0.f},    {-inf, 4, 0, 0, 0, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "p = " << c.position << ", n = " << c.count);
    const ShowroomSelection s = ShowroomSelection::At(c.position, c.count);
    EXPECT_EQ(s.lower, c.lower);
    EXPECT_EQ(s.upper, c.upper);
    EXPECT_EQ(s.selected, c.selected);
    EXPECT_NEAR(s.between, c.between, 1e-5f);
  }
}

TEST(VehicleCarouselLayoutTest, SelectionPositionRunsFromTheFirstCardToTheLast) {
  const float viewport = 960.f;
  const VehicleCarouselLayout five = VehicleCarouselLayout::For(viewport, 5, 3.f, 3);
  EXPECT_FLOAT_EQ(five.spacing, 160.f);
  EXPECT_FLOAT_EQ(five.contentWidth, 960.f * 3.f - (320.f - 160.f) * 4.f);
  // The overhang of the content: 2880 - 160 * 4 = 2240 wide, less the viewport's 960, leaves 1280.
  // Scroll therefore runs from 640 at the first card down to -640 at the last, and 320 is a
  // quarter of the way, position 1 of 0 to 4.
  const float d = five.contentWidth - viewport;
  struct Case {
    float scroll;
    int numPoints;
    float content;
    float position;
  };
  const Case cases[] = {
      {d / 2.f, 5, five.contentWidth, 0.f},
      {-d / 2.f, 5, five.contentWidth, 4.f},
      {0.f, 5, five.contentWidth, 2.f},
      {d / 4.f, 5, five.contentWidth, 1.f},
      // One card: no overhang and no second point; the carousel stands on its card.
      {0.f, 1, VehicleCarouselLayout::For(viewport, 1, 3.f, 3).contentWidth, 0.f},
      {37.f, 1, 2000.f, 0.f},
      {12.f, 5, viewport, 0.f},  // content no wider than the viewport
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scroll " << c.scroll << ", points " << c.numPoints);
    const float p = VehicleCarouselLayout::SelectionPosition(c.scroll, c.content, viewport, c.numPoints);
    // A single card or content as wide as the viewport leaves a zero range to divide by, so a
    // result that is not a number gets a check of its own.
    EXPECT_FALSE(std::isnan(p));
    EXPECT_NEAR(p, c.position, 1e-4f);
  }
}

}  // namespace
}  // namespace crag
