/*
 * Turns wall-clock times into fixed-width text and back, names permission states, and reads the
 * device clock. FormatLocalDateTime and ParseLocalDateTime share one 19-character layout, so a
 * time with a four-digit year survives the round trip to the second. The text carries no time
 * zone.
 */
#include "engine/sdk/LocalNotificationTypes.h"

#include <charconv>
#include <ctime>

#include <fmt/format.h>

namespace engine {

std::string_view StatusName(NotificationPermissionStatus status) {
  switch (status) {
    case NotificationPermissionStatus::RequestPending: return "RequestPending";
    case NotificationPermissionStatus::Allowed: return "Allowed";
    case NotificationPermissionStatus::Denied: return "Denied";
    case NotificationPermissionStatus::NotificationsBlocked: return "NotificationsBlocked";
  }
  return "Unknown";
}

std::string FormatLocalDateTime(LocalDateTime when) {
  using namespace std::chrono;
  // floor rounds towards the earlier day, so the time of day left over is not negative even for
  // dates before 1970.
  const local_days day = floor<days>(when);
  const year_month_day date{day};
  const hh_mm_ss clock{when - day};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text) {
  using namespace std::chrono;
  // The length is checked first because the fixed indexes here and the field offsets below rely on
  // it.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  auto field = [&](std::size_t at, std::size_t length, int& out) {
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + length, out);
    // from_chars stops at the first character it can't use, so the end check is what refuses "1x"
    // in a two-character field.
    return error == std::errc{} && end == first + length;
  };
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!field(0, 4, y) || !field(5, 2, mo) || !field(8, 2, d) || !field(11, 2, h) || !field(14, 2, mi) ||
      !field(17, 2, s)) {
    return std::nullopt;
  }
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 gives nullopt.
  if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

LocalDateTime DeviceLocalNow() {
  using namespace std::chrono;
  const std::time_t now = system_clock::to_time_t(system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
  const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                            day{static_cast<unsigned>(local.tm_mday)}};
  return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

}  // namespace engine
