/*
 * Turns text into UTC moments and back using digit tests and calendar arithmetic. Parse moves left
 * to right through date, time, fraction and offset, each part beginning at the index where the one
 * before ended. A malformed or out-of-range date, time or offset gives an empty result, while text
 * after the last part is ignored.
 */
#include "framework/time/DateTimeText.h"

#include <cstdio>

namespace crag {
namespace {

using namespace std::chrono;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `count` digits at `at`; false when there are not that many.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  // When a non-digit ends the loop early, `value` holds only the digits before it, so it is
  // meaningful only on true.
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (!IsDigit(text[at + i])) return false;
    value = value * 10 + (text[at + i] - '0');
  }
  return true;
}

// Checks the shape alone: 25:61:99 passes here and is refused by the range test in Parse.
bool IsTimeAt(std::string_view text, std::size_t at) {
  if (at + 8 > text.size()) return false;
  for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u}) {
    if (!IsDigit(text[at + i])) return false;
  }
  return text[at + 2] == ':' && text[at + 5] == ':';
}

}  // namespace

std::optional<DateTime> DateTimeText::Parse(std::string_view text) {
  int year = 0, month = 0, day = 0;
  // The order matters: the length is tested before text[4] and text[7] are read, so a short text
  // cannot be indexed past its end.
  if (!ReadDigits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !ReadDigits(text, 5, 2, month) ||
      text[7] != '-' || !ReadDigits(text, 8, 2, day)) {
    return std::nullopt;
  }
  const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  // Refuses days the calendar lacks, such as 2023-02-29, as well as month 13.
  if (!date.ok()) return std::nullopt;

  std::size_t at = 10;
  while (at < text.size() && !IsTimeAt(text, at)) ++at;
  if (at >= text.size()) return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  // The results can be ignored because IsTimeAt has already found digits at these places.
  ReadDigits(text, at, 2, hour);
  ReadDigits(text, at + 3, 2, minute);
  ReadDigits(text, at + 6, 2, second);
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  at += 8;

  int millis = 0;
  if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
    ++at;
    // For ".1234" the digits add 100, 20 and 3; by the fourth the scale is 0, so finer digits are
    // dropped without rounding.
    int scale = 100;
    while (at < text.size() && IsDigit(text[at])) {
      millis += (text[at] - '0') * scale;
      scale /= 10;
      ++at;
    }
  }

  minutes offset{0};
  // A "Z" matches neither sign and leaves the offset at 0, which is UTC.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const int sign = text[at] == '-' ? -1 : 1;
    int offsetHours = 0, offsetMinutes = 0;
    if (!ReadDigits(text, at + 1, 2, offsetHours)) return std::nullopt;
    std::size_t next = at + 3;
    if (next < text.size() && text[next] == ':') ++next;
    if (next < text.size() && IsDigit(text[next]) && !ReadDigits(text, next, 2, offsetMinutes)) return std::nullopt;
    if (offsetHours > 18 || offsetMinutes > 59) return std::nullopt;
    offset = minutes{sign * (offsetHours * 60 + offsetMinutes)};
  }

  const sys_days days{date};
  // The offset is subtracted because local time is UTC plus offset: 10:00 at -05:30 has an offset
  // of -330 minutes and becomes 15:30 UTC.
  return DateTime{days} + hours{hour} + minutes{minute} + seconds{second} + milliseconds{millis} - offset;
}

std::string DateTimeText::Format(DateTime moment) {
  // floor keeps moments before 1970 right: 1 ms before the epoch belongs to 1969-12-31, where
  // truncation would give 1970-01-01 and a negative time of day.
  const sys_days days = floor<std::chrono::days>(moment);
  const year_month_day date{days};
  const hh_mm_ss<milliseconds> time{moment - days};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return buffer;
}

DateTime DateTimeText::DeviceUtcNow() { return time_point_cast<milliseconds>(system_clock::now()); }

DateTime DateTimeText::TimerEpoch() { return DateTime{sys_days{std::chrono::year{2022} / January / 1}}; }

}  // namespace crag
