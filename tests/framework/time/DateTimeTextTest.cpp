// Reading and writing moments: zone offsets honoured, fractions kept to the millisecond, bad text refused.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "framework/time/DateTimeText.h"
#include "framework/time/TimeManager.h"

namespace crag {
namespace {

using namespace std::chrono;

// Compares DateTimeText with moments worked out from calendar fields. Utc builds the expected
// values through std::chrono and not through the parser, so a parsing mistake can't cancel itself
// out; it doesn't check its fields, so callers must pass real dates. The tests go from reading a
// table of texts, to writing a moment and reading it back, to the earliest time that TimeManager
// accepts.
DateTime Utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms = 0) {
  return DateTime{sys_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}

TEST(DateTimeTextTest, ParsesDatesAndTimesWithTheirZones) {
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  };
  // An offset is subtracted to reach UTC: 01:20:30-0530 becomes 06:50:30, and 03:00+05 falls on
  // the evening before, 30 April. Words around the date and time are skipped, but a missing time,
  // a day-first date or a field out of range, such as 29 February 2023, refuses the whole text.
  const Case cases[] = {
      {"2024-05-01T10:20:30.123+02:00", Utc(2024, 5, 1, 8, 20, 30, 123)},
      {"2024-05-01T10:20:30.123456+00:00", Utc(2024, 5, 1, 10, 20, 30, 123)},
      {"2024-05-01 10:20:30", Utc(2024, 5, 1, 10, 20, 30)},
      {"2024-05-01T10:20:30Z", Utc(2024, 5, 1, 10, 20, 30)},
      {"2024-05-01T10:20:30.1234567", Utc(2024, 5, 1, 10, 20, 30, 123)},  // no zone: UTC
      {"2024-05-01T01:20:30-0530", Utc(2024, 5, 1, 6, 50, 30)},
      {"2024-05-01T03:00:00+05", Utc(2024, 4, 30, 22, 0, 0)},
      {"2024-02-29 23:59:59", Utc(2024, 2, 29, 23, 59, 59)},
      {"2024-05-01 at 10:20:30 local", Utc(2024, 5, 1, 10, 20, 30)},
      {"2024-05-01", std::nullopt},
      {"2024-13-01 10:20:30", std::nullopt},
      {"2023-02-29 10:00:00", std::nullopt},
      {"2024-05-01 24:00:00", std::nullopt},
      {"2024-05-01 10:61:00", std::nullopt},
      {"2024-05-01T10:20:30+25:00", std::nullopt},
      {"01/05/2024 10:20:30", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<DateTime> parsed = DateTimeText::Parse(c.text);
    // Once both agree on having a value, the block below may dereference the two.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value());
    if (parsed) {
      EXPECT_EQ(*parsed, *c.expected) << DateTimeText::Format(*parsed);
    }
  }
}

TEST(DateTimeTextTest, FormatsWholeSecondsInUtcAndReadsItsOwnText) {
  const DateTime moment = Utc(2025, 12, 31, 23, 5, 9, 870);
  EXPECT_EQ(DateTimeText::Format(moment), "2025-12-31 23:05:09");
  // The 870 ms are dropped, not rounded up to second 10, and the text without a zone is read back
  // as UTC.
  EXPECT_EQ(DateTimeText::Parse(DateTimeText::Format(moment)), Utc(2025, 12, 31, 23, 5, 9));
}

TEST(DateTimeTextTest, NetworkTimeBeforeTheTimerEpochIsNotPlausible) {
  EXPECT_FALSE(TimeManager::ParseDateTime("1970-01-01T00:00:00Z").has_value());
  EXPECT_FALSE(TimeManager::ParseDateTime("2021-12-31T23:59:59Z").has_value());
  // The limit itself is accepted; one second earlier is refused.
  EXPECT_EQ(TimeManager::ParseDateTime("2022-01-01T00:00:00Z"), DateTimeText::TimerEpoch());
}

}  // namespace
}  // namespace crag
