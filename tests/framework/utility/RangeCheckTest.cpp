// Numbers from untrusted data: what a range accepts, and one warning line for all the values one source breaks.

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "framework/utility/RangeCheck.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class RangeCheckTest : public testing::EngineTest {};

// Five of the eight values fall outside 0 to 10, so five problems are collected. 1e38 still fits
// in a float, so it is the range that rejects it.
TEST_F(RangeCheckTest, ValuesOutsideTheRangeOrNotANumberGiveTheFallbackAndOneLineForAll) {
  struct Case {
    double value;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {1.0, true},   {0.0, true},     {10.0, true},
      {-0.001, false}, {10.5, false}, {1e38, false},
      {std::numeric_limits<double>::infinity(), false}, {std::nan(""), false},
  };
  RangeCheck check("Test source");
  int rejected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The fallback 7 matches none of the values in the table, so a rejected value cannot pass for
    // an accepted one.
    EXPECT_EQ(check.Checked<float>("value", c.value, {0.0, 10.0}, 7.f), c.accepted ? static_cast<float>(c.value) : 7.f);
    rejected += c.accepted ? 0 : 1;
  }
  EXPECT_EQ(check.Problems().size(), static_cast<std::size_t>(rejected));
  check.Report("the fallback is used");
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1);
  // Problems are joined with semicolons in the order they were checked, after the name of the
  // source.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "Test source: value -0.001 is outside [0, 10]; value 10.5"), 1);
  check.Report("again");
  // The second report has nothing left to say, so the count stays at one.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1) << "a report empties the check";
}

TEST_F(RangeCheckTest, ACleanSourceWritesNothing) {
  RangeCheck check("Clean source");
  EXPECT_EQ(check.Checked<int>("count", 3.0, {0.0, 5.0}, 0), 3);
  EXPECT_TRUE(check.Clean());
  // Reporting with no problems collected must write no line at all.
  check.Report("unused");
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
}

// 1e39 is above the largest float, about 3.4e38, and a plain cast of such a value is undefined in
// C++. NaN never equals itself, so it is checked with isnan.
TEST(NarrowToFloat, NumbersBeyondFloatBecomeInfinitiesOfTheirSign) {
  EXPECT_EQ(NarrowToFloat(1e39), std::numeric_limits<float>::infinity());
  EXPECT_EQ(NarrowToFloat(-1e39), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(NarrowToFloat(0.5), 0.5f);
  EXPECT_TRUE(std::isnan(NarrowToFloat(std::nan(""))));
}

}  // namespace
}  // namespace crag
