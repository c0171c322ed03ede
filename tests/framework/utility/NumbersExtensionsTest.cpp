/*
 * Checks the int and float range tests against one table, where the exclusive flag shuts out the
 * upper bound but still lets the lower one in.
 */
#include <gtest/gtest.h>

#include "framework/utility/NumbersExtensions.h"

namespace crag {
namespace {

TEST(NumbersExtensions, BoundsFollowTheExclusiveFlagForIntsAndFloats) {
  struct Case {
    float value;
    bool exclusive;
    bool expected;
  };
  // Range 0..5.
  const Case cases[] = {
      {5, true, false}, {5, false, true}, {0, true, true},  {0, false, true},
      {-1, true, false}, {-1, false, false}, {6, false, false}, {4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << (c.exclusive ? " exclusive" : " inclusive"));
    EXPECT_EQ(NumbersExtensions::IsInRange(static_cast<int>(c.value), 0, 5, c.exclusive), c.expected);
    EXPECT_EQ(NumbersExtensions::IsInRange(c.value, 0.f, 5.f, c.exclusive), c.expected);
  }
  // The two floats are neighbours just below 5, so the comparison must work without any tolerance.
  EXPECT_FALSE(NumbersExtensions::IsInRange(4.9999995f, 0.f, 4.999999f, false));
}

}  // namespace
}  // namespace crag
