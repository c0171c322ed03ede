#pragma once
// Moments as the time module keeps them (UTC, milliseconds) and their text forms, the same on every machine:
// no locale or calendar setting takes part.
//
// Parse reads a date "YYYY-MM-DD" at the start of the text and the first "hh:mm:ss" after it, then an optional
// fraction of a second and an optional zone right after the time ("Z", "+hh:mm", "-hhmm", "+hh"); the zone is
// honoured, and a text without one is taken as UTC. "2024-05-01T10:20:30.123+02:00" is 08:20:30.123 UTC.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace crag {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

class DateTimeText {
 public:
  [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);
  // "YYYY-MM-DD hh:mm:ss" (UTC, whole seconds).
  [[nodiscard]] static std::string Format(DateTime moment);
  // The device's clock, UTC.
  [[nodiscard]] static DateTime DeviceUtcNow();
  // 2022-01-01 00:00:00 UTC: timers are stored as seconds since this moment.
  [[nodiscard]] static DateTime TimerEpoch();
};

}  // namespace crag
