#pragma once
// What the phone's local notification service deals in: channels, notifications with a local fire time and the
// intent data handed back when one is reported to the app, and the answer to a permission request.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A wall-clock reading in the device's own time zone, to the second.
using LocalDateTime = std::chrono::local_seconds;

enum class NotificationImportance : std::uint8_t { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::optional<LocalDateTime> fireTime;  // none: shown at once
  std::string intentData;
  friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

enum class NotificationPermissionStatus : std::uint8_t { RequestPending, Allowed, Denied, NotificationsBlocked };

// The service's name of a status ("Allowed", ...).
[[nodiscard]] std::string_view StatusName(NotificationPermissionStatus status);

// "YYYY-MM-DDTHH:MM:SS", and back (nullopt for any other text).
[[nodiscard]] std::string FormatLocalDateTime(LocalDateTime when);
[[nodiscard]] std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text);

// The device's local time now.
[[nodiscard]] LocalDateTime DeviceLocalNow();

}  // namespace engine
