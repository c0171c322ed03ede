/*
 * Checks FormatComposite, which fills numbered placeholders with optional width and format.
 * Malformed placeholders stay in the text and cause a warning.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/NumberFormat.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

TEST(FormatComposite, FormatsEachArgumentLikeToString) {
  LogCapture log;
  EXPECT_EQ(FormatComposite("{0} of {1:D2}", 3, 7), "3 of 07");
  EXPECT_EQ(FormatComposite("{0:D2}:{1:D2}:{2:D2}", 5, 3, 59), "05:03:59");
  EXPECT_EQ(FormatComposite("+ {0:n0}", 1234567), "+ 1,234,567");
  // 2.25 is exact in binary, so this pins the rounding of ties: away from zero, where rounding to
  // even would give 2.2.
  EXPECT_EQ(FormatComposite("{0:F1} m", 2.25f), "2.3 m");
  EXPECT_EQ(FormatComposite("{0}", 0.1f), "0.1");
  EXPECT_EQ(FormatComposite("{0}", 0.1), "0.1");
  EXPECT_EQ(FormatComposite("{0}", -0.0), "0");
  EXPECT_EQ(FormatComposite("{0}", -42), "-42");
  // This is 2^53 + 1, which a detour through double would turn into ...992.
  EXPECT_EQ(FormatComposite("{0}", std::int64_t{9007199254740993}), "9007199254740993");
  EXPECT_EQ(FormatComposite("{0} {1}", true, false), "True False");
  EXPECT_EQ(FormatComposite("{1}{0}{1}", "a", std::string("b")), "bab");
  EXPECT_EQ(FormatComposite("{0:D2} ignored", std::string_view("text")), "text ignored");
  // A positive width pads on the left, a negative one on the right.
  EXPECT_EQ(FormatComposite("[{0,5}|{0,-5}]", 42), "[   42|42   ]");
  EXPECT_EQ(FormatComposite("{{literal}} {0}", "x"), "{literal} x");
  EXPECT_EQ(FormatComposite("no arguments }}"), "no arguments }");
  EXPECT_TRUE(log.Lines().empty());
}

TEST(FormatComposite, MalformedPlaceholdersAreCopiedWithOneWarning) {
  struct Case {
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {"{0", "{0"},     {"{1} and {2}", "{1} and {2}"}, {"a}b", "a}b"}, {"{x} {0}", "{x} 5"},
      {"{-1}", "{-1}"}, {"{0,99999}", "{0,99999}"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // With 5 as the single argument, {1} and {2} are out of range. Two bad placeholders still make
    // one warning, and good ones beside them are filled in.
    EXPECT_EQ(FormatComposite(c.format, 5), c.expected) << c.format;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.format;
  }
}

}  // namespace
}  // namespace engine
