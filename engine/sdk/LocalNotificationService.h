#pragma once
// The phone's local notification service, as a local stand-in. Channels and the schedule live in
// local_notifications.json under the persistent data path, so a restart keeps them, as the phone keeps them across
// app runs. A notification whose fire time (the device's local time) has come is taken off the schedule and shown:
// one log line always, and on the desktop through the system's notification service where one is reachable
// (DesktopNotifier). A damaged file is moved aside with one error line and the service starts empty.
//
// Test controls: permissionAnswer (what the next permission request answers), localNow (the device's local
// clock, held), and the SDK controls (the answer comes late or never). SimulateClick reports a notification to the
// running app as a tap on it would, on the main thread.

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/event/Event.h"
#include "engine/sdk/DesktopNotifier.h"
#include "engine/sdk/LocalNotificationTypes.h"
#include "engine/sdk/SdkCallbacks.h"

namespace engine {

class World;

class NotificationPermissionRequest {
 public:
  [[nodiscard]] NotificationPermissionStatus Status() const { return status_.load(); }

 private:
  friend class LocalNotificationService;
  std::atomic<NotificationPermissionStatus> status_{NotificationPermissionStatus::RequestPending};
};

struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  LocalNotification notification;
};

class LocalNotificationService final : public WorldSystem {
 public:
  static constexpr std::string_view kFileName = "local_notifications.json";
  static constexpr std::size_t kMaxDelivered = 64;

  struct TestControls {
    NotificationPermissionStatus permissionAnswer = NotificationPermissionStatus::Allowed;
    std::optional<LocalDateTime> localNow;
  };

  explicit LocalNotificationService(World& world);
  [[nodiscard]] static LocalNotificationService& Current();

  // Pending until the answer arrives on the main thread.
  [[nodiscard]] std::shared_ptr<const NotificationPermissionRequest> RequestPermission();

  [[nodiscard]] const std::vector<NotificationChannel>& GetNotificationChannels() const { return channels_; }
  // A channel with the same id is replaced.
  void RegisterNotificationChannel(const NotificationChannel& channel);

  // Replaces a scheduled notification with the same id.
  void SendNotificationWithExplicitID(const LocalNotification& notification, std::string_view channelId, int id);
  // The id is chosen by the service (one not in use).
  int SendNotification(const LocalNotification& notification, std::string_view channelId);
  void CancelNotification(int id);

  [[nodiscard]] const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
  [[nodiscard]] const ScheduledNotification* FindScheduled(int id) const;
  // The newest kMaxDelivered notifications shown in this run, oldest first.
  [[nodiscard]] const std::deque<ScheduledNotification>& Delivered() const { return delivered_; }

  // Raised on the main thread with the intent data of a notification reported to the app.
  Event<const std::string&> OnNotificationReceived;

  // Reports a shown or scheduled notification as tapped; false when there is no such notification.
  bool SimulateClick(int id);

  [[nodiscard]] LocalDateTime LocalNow() const;
  [[nodiscard]] TestControls& testControls() { return testControls_; }
  [[nodiscard]] SdkTestControls& sdkTestControls() { return callbacks_.controls(); }

  // Shows what has come due.
  void OnInput() override;

 private:
  void Load();
  void Store() const;
  void Deliver(ScheduledNotification due);

  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  std::deque<ScheduledNotification> delivered_;
  TestControls testControls_;
  DesktopNotifier desktop_;
  SdkCallbacks callbacks_;  // last: its destructor waits for worker callbacks that write the requests
};

}  // namespace engine
