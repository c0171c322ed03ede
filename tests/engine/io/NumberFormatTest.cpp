/*
 * Runs number parsing and number formatting through tables of literal inputs and exact expected
 * results. The parse tests give the output variable a known value first, so they also show that a
 * refused text leaves it alone. Most FormatNumber tests fill FormatCase rows and hand them to
 * ExpectFormats, which compares the text and also demands a silent log. The unknown-format test
 * calls FormatNumber directly instead, because there one warning is part of the expected result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/io/NumberFormat.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(TryParseInt, AcceptsDecimalIntegersOnly) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t value;
  };
  // Outer whitespace, one sign and leading zeros are accepted; anything left over after the digits
  // fails the whole text. 2147483648 is one past the largest value and must fail rather than wrap.
  // The minimum is written as -2147483647 - 1 because 2147483648 does not fit an int before the
  // minus is applied.
  const Case cases[] = {
      {"42", true, 42},
      {" 42 ", true, 42},
      {"\t7\n", true, 7},
      {"+42", true, 42},
      {"-42", true, -42},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"", false, 0},
      {"  ", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"+-1", false, 0},
      {"++1", false, 0},
      {"--1", false, 0},
      {"2147483648", false, 0},
      {"4x", false, 0},
      {"0x10", false, 0},
      {"1.0", false, 0},
      {"1e3", false, 0},
      {"1 2", false, 0},
      {"1,000", false, 0},
      {"- 1", false, 0},
  };
  for (const Case& c : cases) {
    // No row expects -99, so a parser that wrote 0 or a partial result before failing would be
    // caught by the second check.
    std::int32_t value = -99;
    EXPECT_EQ(TryParseInt(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : -99) << '"' << c.text << '"';
  }
}

TEST(TryParseInt64, CoversTheFullRange) {
  std::int64_t value = 0;
  EXPECT_TRUE(TryParseInt64(" 9223372036854775807", value));
  EXPECT_EQ(value, std::numeric_limits<std::int64_t>::max());
  EXPECT_TRUE(TryParseInt64("-9223372036854775808", value));
  EXPECT_EQ(value, std::numeric_limits<std::int64_t>::min());
  // One past the maximum. The variable still holds the minimum from the call before, so the order
  // of these calls matters to the last check.
  EXPECT_FALSE(TryParseInt64("9223372036854775808", value));
  EXPECT_EQ(value, std::numeric_limits<std::int64_t>::min());
}

TEST(TryParseFloat, AcceptsInvariantDecimalsOnly) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  // 1e50 is well-formed but beyond the float range of about 3.4e38, so it must fail rather than
  // turn into infinity. A comma is never a decimal point here, and the words and hex form that
  // strtof would take are refused.
  const Case cases[] = {
      {"1.5", true, 1.5f}, {" -0.25 ", true, -0.25f}, {"+3", true, 3.f},   {"1e3", true, 1000.f}, {"1E-2", true, 0.01f},
      {".5", true, 0.5f},  {"5.", true, 5.f},         {"0.1", true, 0.1f}, {"1,5", false, 0},     {"1.5f", false, 0},
      {"inf", false, 0},   {"-Infinity", false, 0},   {"nan", false, 0},   {"1e50", false, 0},    {"0x1p3", false, 0},
      {"", false, 0},      {"+-1", false, 0},         {"1 .5", false, 0},  {"1.2.3", false, 0},
  };
  for (const Case& c : cases) {
    float value = -99.f;
    EXPECT_EQ(TryParseFloat(c.text, value), c.ok) << '"' << c.text << '"';
    // Compared exactly, so "0.1" has to give the same nearest float as the literal 0.1f.
    EXPECT_EQ(value, c.ok ? c.value : -99.f) << '"' << c.text << '"';
  }
}

TEST(TryParseDouble, UsesTheDoubleRange) {
  double value = 0;
  EXPECT_TRUE(TryParseDouble("1e300", value));
  EXPECT_EQ(value, 1e300);
  EXPECT_TRUE(TryParseDouble("0.1", value));
  EXPECT_EQ(value, 0.1);
  // 1e300 above fits a double though not a float; 1e400 is past the double limit of about 1.8e308,
  // and value keeps 0.1.
  EXPECT_FALSE(TryParseDouble("1e400", value));
  EXPECT_EQ(value, 0.1);
}

TEST(FormatFloat, RoundsHalfAwayAndDropsTrailingZeros) {
  struct Case {
    double value;
    int maxDecimals;
    const char* expected;
  };
  // 0.125 is exact in binary, so it is a true tie: half away from zero gives 0.13 where half to
  // even would give 0.12. -0.001 rounds to zero and loses its minus sign. With 17 decimals the
  // stored value of 0.1 becomes visible.
  const Case cases[] = {
      {2.5, 3, "2.5"}, {2.0, 2, "2"},          {0.125, 2, "0.13"}, {-0.001, 2, "0"}, {1234.5678, 2, "1234.57"},
      {1e-7, 3, "0"},  {3.14159, 0, "3"},      {-2.5, 0, "-3"},    {100, 0, "100"},  {0.1, 17, "0.10000000000000001"},
      {nan, 2, "NaN"}, {-inf, 2, "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.value, c.maxDecimals), c.expected) << c.value;
}

// One call of FormatNumber and its exact text. Rows carry a separator even for formats that do not
// group, so a stray one in the output fails the comparison.
struct FormatCase {
  double value;
  const char* format;
  const char* separator;
  const char* expected;
};

void ExpectFormats(const FormatCase* begin, const FormatCase* end) {
  // One capture spans the whole table, so a warning from any row fails the final check, which does
  // not tell which row it was.
  LogCapture log;
  for (const FormatCase* c = begin; c != end; ++c) {
    EXPECT_EQ(FormatNumber(c->value, c->format, c->separator), c->expected)
        << c->value << " \"" << c->format << "\" sep \"" << c->separator << '"';
  }
  EXPECT_TRUE(log.Lines().empty());
}

TEST(FormatNumber, GroupedThousands) {
  // Rounding comes before grouping: -999999.5 becomes -1000000 and only then gets its separators.
  // -0.4 rounds to zero and drops the sign, while -0.5 rounds away to -1. A bare N means two
  // decimals.
  const FormatCase cases[] = {
      {1234, "n0", ",", "1,234"},
      {1234, "N0", ",", "1,234"},
      {1234567, "n0", ".", "1.234.567"},
      {1234, "n0", " ", "1 234"},
      {1234567, "n0", "", "1234567"},
      {999, "n0", ",", "999"},
      {0, "n0", ",", "0"},
      {-1234, "n0", ",", "-1,234"},
      {-999999.5, "n0", ",", "-1,000,000"},
      {123456789, "n0", ",", "123,456,789"},
      {1e20, "n0", ",", "100,000,000,000,000,000,000"},
      {0.5, "n0", ",", "1"},
      {1.5, "n0", ",", "2"},
      {2.5, "n0", ",", "3"},
      {-0.5, "n0", ",", "-1"},
      {-0.4, "n0", ",", "0"},
      {1234.567, "n2", ",", "1,234.57"},
      {1234.5, "n2", " ", "1 234.50"},
      {0.125, "n2", ",", "0.13"},
      {1234567.25, "n1", ",", "1,234,567.3"},
      {1234.5, "N", ",", "1,234.50"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatNumber, FixedDecimalsRoundTheExactValueHalfAway) {
  // Ties are judged on the stored double, not on the decimal text. 0.25 is stored exactly, so F1
  // gives 0.3 by rounding up, whereas 0.35 gives 0.3 by rounding down.
  const FormatCase cases[] = {
      {2.5, "F0", ",", "3"},      {3.5, "F0", ",", "4"},    {-2.5, "F0", ",", "-3"},
      {0.49, "F0", ",", "0"},     {0.25, "F1", ",", "0.3"}, {-0.25, "F1", ",", "-0.3"},
      {-0.04, "F1", ",", "0.0"},  {0.35, "F1", ",", "0.3"},  // 0.35 is stored as 0.34999...
      {1.005, "F2", ",", "1.00"},                            // 1.00499...
      {0.005, "F2", ",", "0.01"},                            // 0.0050000...01
      {10, "F2", ",", "10.00"},   {1.5, "F", ",", "1.50"},  {12345.678, "f1", ",", "12345.7"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatNumber, ZeroPaddedIntegers) {
  // The number after D is a minimum count of digits. The minus is not counted, so -7 gives -07,
  // and 123 is not cut to two digits.
  const FormatCase cases[] = {
      {7, "D2", ",", "07"}, {12, "D2", ",", "12"}, {123, "D2", ",", "123"}, {-7, "D2", ",", "-07"},
      {0, "D2", ",", "00"}, {7, "D3", ",", "007"}, {42, "D", ",", "42"},    {59, "d2", ",", "59"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatNumber, CustomPatterns) {
  // A # position is written only when it has a digit to show, so 0 and 0.4 both give empty text
  // and 0.5 loses its leading zero. A 0 position is always filled. The comma in #,##0 only
  // switches grouping on; the character written is the separator argument, a dot in that row.
  const FormatCase cases[] = {
      {0, "#", ",", ""},
      {5, "#", ",", "5"},
      {1234567, "#", ",", "1234567"},
      {-12, "#", ",", "-12"},
      {2.5, "#", ",", "3"},
      {0.4, "#", ",", ""},
      {0, "0", ",", "0"},
      {2.5, "0", ",", "3"},
      {-0.4, "0", ",", "0"},
      {1.25, "0.0", ",", "1.3"},
      {0, "0.0", ",", "0.0"},
      {-1.25, "0.0", ",", "-1.3"},
      {1234.5, "0.00", ",", "1234.50"},
      {0.125, "0.00", ",", "0.13"},
      {7, "00", ",", "07"},
      {1234567, "#,##0", ".", "1.234.567"},
      {12, "#,##0", ",", "12"},
      {0.5, "#.##", ",", ".5"},
      {1, "#.##", ",", "1"},
      {1.234, "#.##", ",", "1.23"},
      {0, "#.##", ",", ""},
      {1.5, "0.0#", ",", "1.5"},
      {1.256, "0.0#", ",", "1.26"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatNumber, PlainAndNonFiniteValues) {
  // NaN and the infinities ignore the format, and negative zero is written without its sign.
  const FormatCase cases[] = {
      {0.1, "", ",", "0.1"},   {0.1, "G", ",", "0.1"},       {1e21, "R", ",", "1E+21"},     {-0.0, "", ",", "0"},
      {nan, "n0", ",", "NaN"}, {inf, "F2", ",", "Infinity"}, {-inf, "#", ",", "-Infinity"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatNumber, UnknownFormatWritesThePlainValueWithOneWarning) {
  // Formats that begin with a known part, such as 0.00% or G5, are refused as a whole rather than
  // half applied.
  for (const char* format : {"X4", "E2", "0.00%", "N100", "#,", "P", "G5", "0.0.0"}) {
    LogCapture log;
    EXPECT_EQ(FormatNumber(1234.5, format), "1234.5") << format;
    // The format doubles as the text looked for, so the warning has to quote it; the line count
    // below then rules out a second message.
    EXPECT_EQ(log.Count(LogLevel::Warning, format), 1) << format;
    EXPECT_EQ(log.Lines().size(), 1u) << format;
  }
}

}  // namespace
}  // namespace engine
