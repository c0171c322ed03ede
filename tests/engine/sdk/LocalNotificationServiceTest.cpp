// The local notification stand-in: a schedule and channels that survive a restart, replacement by id, showing what
// has come due on the device's local clock, the permission answer, taps reported on the main thread, and a damaged
// store file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/DataPaths.h"
#include "engine/io/Files.h"
#include "engine/net/DispatchQueue.h"
#include "engine/sdk/LocalNotificationService.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono;

// A plain local time without a zone. Hours are added to the start of the day, so 25 would mean 1
// o'clock on the next day.
LocalDateTime At(int y, unsigned mo, unsigned d, int h, int mi = 0) {
  return local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi};
}

// Title and icons are fixed, so two notes differ just in text, time and intent. Without a fire
// time the optional stays empty.
LocalNotification Note(std::string text, std::optional<LocalDateTime> fireTime, std::string intent = "") {
  return {"Crag", std::move(text), "icon_small", "icon_large", fireTime, std::move(intent)};
}

class LocalNotificationServiceTest : public crag::testing::EngineTest {
 protected:
  // Fetched anew at each use, so that after RestartWorld it gives the service of the new world.
  LocalNotificationService& service() { return world().System<LocalNotificationService>(); }
  std::filesystem::path StoreFile() const { return dataDir() / std::string(LocalNotificationService::kFileName); }
};

TEST_F(LocalNotificationServiceTest, ChannelsAndScheduleSurviveARestartAndIdsReplace) {
  // Earlier than all the fire times below, so nothing comes due and leaves the schedule during the
  // test.
  service().testControls().localNow = At(2026, 3, 1, 9);
  const NotificationChannel channel{"daily", "Daily", "Daily things", NotificationImportance::Default};
  service().RegisterNotificationChannel(channel);
  // Registering the same channel again must not add a second entry, as the count after the restart
  // shows.
  service().RegisterNotificationChannel(channel);
  service().SendNotificationWithExplicitID(Note("first", At(2026, 3, 2, 12), "a"), "daily", 20001);
  service().SendNotificationWithExplicitID(Note("second", At(2026, 3, 3, 12), "b"), "daily", 20001);
  // Here the service picks the id, which must not collide with one in use. The channel "test" was
  // never registered, and sending to it neither fails nor adds a channel.
  const int chosen = service().SendNotification(Note("chosen", At(2026, 3, 4, 12)), "test");
  EXPECT_NE(chosen, 20001);
  service().SendNotificationWithExplicitID(Note("gone", At(2026, 3, 5, 12)), "daily", 7);
  service().CancelNotification(7);

  // From here on the data can only come from what the previous run stored.
  RestartWorld();
  ASSERT_EQ(service().GetNotificationChannels().size(), 1u);
  EXPECT_EQ(service().GetNotificationChannels()[0], channel);
  // Four sends leave two entries: 20001, which was replaced once, and the one with the chosen id.
  // Number 7 was cancelled.
  ASSERT_EQ(service().Scheduled().size(), 2u);
  const ScheduledNotification* replaced = service().FindScheduled(20001);
  ASSERT_NE(replaced, nullptr);
  EXPECT_EQ(replaced->notification, Note("second", At(2026, 3, 3, 12), "b"));
  EXPECT_EQ(replaced->channelId, "daily");
  EXPECT_EQ(service().FindScheduled(7), nullptr);
}

TEST_F(LocalNotificationServiceTest, ShowsWhatIsDueOnTheLocalClockOnceAndLogsIt) {
  service().testControls().localNow = At(2026, 3, 1, 9);
  service().SendNotificationWithExplicitID(Note("later", At(2026, 3, 1, 12)), "c", 1);
  service().SendNotificationWithExplicitID(Note("soon", At(2026, 3, 1, 10)), "c", 2);
  Frames(2);
  EXPECT_TRUE(service().Delivered().empty());

  // Exactly the fire time of "later", so a notification is due at its time and not just after it.
  // Both come due in one step, which is what tests their order.
  service().testControls().localNow = At(2026, 3, 1, 12);
  Frames(2);
  ASSERT_EQ(service().Delivered().size(), 2u);
  EXPECT_EQ(service().Delivered()[0].notification.text, "soon") << "shown in fire-time order";
  EXPECT_TRUE(service().Scheduled().empty());
  EXPECT_EQ(log().Count(LogLevel::Info, "Local notification 1 on c: Crag: later"), 1);
  // The removal from the schedule has to reach the store too, or the next run would show both
  // again.
  RestartWorld();
  EXPECT_TRUE(service().Scheduled().empty()) << "a shown notification is not shown again after a restart";
}

TEST_F(LocalNotificationServiceTest, OneDueWhileTheGameWasClosedIsShownAtTheNextStart) {
  service().testControls().localNow = At(2026, 3, 1, 9);
  service().SendNotificationWithExplicitID(Note("come back", At(2026, 3, 2, 12), "last_login_one"), "c", 10001);
  RestartWorld();
  // Set before the first frame of the new run, because that frame shows what is due. The fire time
  // is then 68 hours past, and the notification is still shown.
  service().testControls().localNow = At(2026, 3, 5, 8);
  Frames(1);
  ASSERT_EQ(service().Delivered().size(), 1u);
  EXPECT_EQ(service().Delivered()[0].id, 10001);
}

TEST_F(LocalNotificationServiceTest, PermissionIsPendingUntilTheAnswerArrives) {
  struct Case {
    NotificationPermissionStatus answer;
    NotificationPermissionStatus seen;
  };
  const Case cases[] = {{NotificationPermissionStatus::Allowed, NotificationPermissionStatus::Allowed},
                        {NotificationPermissionStatus::Denied, NotificationPermissionStatus::Denied},
                        {NotificationPermissionStatus::NotificationsBlocked,
                         NotificationPermissionStatus::NotificationsBlocked}};
  for (const Case& c : cases) {
    SCOPED_TRACE(StatusName(c.answer));
    service().testControls().permissionAnswer = c.answer;
    // The same request object is read before and after the frame; the answer is filled into it.
    const auto request = service().RequestPermission();
    EXPECT_EQ(request->Status(), NotificationPermissionStatus::RequestPending);
    Frames(1);
    EXPECT_EQ(request->Status(), c.seen);
  }
  service().sdkTestControls().neverComplete = true;
  const auto hung = service().RequestPermission();
  // Without an answer the request stays pending; it does not turn into a denial by itself.
  Frames(10);
  EXPECT_EQ(hung->Status(), NotificationPermissionStatus::RequestPending);
}

TEST_F(LocalNotificationServiceTest, ATapReportsTheIntentDataOnTheMainThread) {
  service().testControls().localNow = At(2026, 3, 1, 9);
  service().SendNotificationWithExplicitID(Note("shown", At(2026, 3, 1, 8), "shown_intent"), "c", 1);
  // Not due for eight days, so it is still in the schedule when it is tapped. A tap works for
  // shown and waiting notifications alike, and fails just for an unknown id.
  service().SendNotificationWithExplicitID(Note("waiting", At(2026, 3, 9, 8), "waiting_intent"), "c", 2);
  std::vector<std::string> received;
  // Declared after the vector, so it is destroyed before what its handler writes to.
  Subscription subscription = service().OnNotificationReceived.Subscribe([&](const std::string& intent) {
    received.push_back(intent);
  });
  Frames(1);
  EXPECT_TRUE(service().SimulateClick(1));
  EXPECT_TRUE(service().SimulateClick(2));
  EXPECT_FALSE(service().SimulateClick(99));
  EXPECT_TRUE(received.empty()) << "reported at the next dispatch, not inside the call";
  Frames(1);
  // Reported in the order of the taps, both at the same dispatch.
  EXPECT_EQ(received, (std::vector<std::string>{"shown_intent", "waiting_intent"}));
}

TEST_F(LocalNotificationServiceTest, ADamagedStoreIsMovedAsideAndTheServiceStartsEmpty) {
  RestartWorld();
  // JSON that breaks off inside the array. It is written before this world's service is first
  // asked for, so the service meets it while starting.
  ASSERT_TRUE(WriteFileAtomic(StoreFile(), std::string_view("{\"scheduled\": [")));
  EXPECT_TRUE(service().Scheduled().empty());
  EXPECT_FALSE(std::filesystem::exists(StoreFile()));
  EXPECT_EQ(log().Count(LogLevel::Error), 1);
  service().SendNotificationWithExplicitID(Note("fresh", std::nullopt), "c", 3);
  RestartWorld();
  // The damaged file left its path, so the service can write a new store there, and the next run
  // reads it.
  EXPECT_NE(service().FindScheduled(3), nullptr);
}

TEST(DesktopNotifierTest, ANamedBusWhoseSocketIsMissingIsNotReachedFor) {
  const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied because setenv below may invalidate the pointer that getenv returned. After that, saved
  // is used just to tell whether the variable was set.
  const std::string restore = saved ? saved : "";
  struct Case {
    const char* address;
  };
  for (const Case c : {Case{""}, Case{"unix:path=/nonexistent/crag-test-bus,guid=0"}}) {
    SCOPED_TRACE(c.address);
    // Set before the check and before the notifier is built, since both are to see this address.
    setenv("DBUS_SESSION_BUS_ADDRESS", c.address, 1);
    EXPECT_FALSE(DesktopNotifier::SessionBusReachable());
    DesktopNotifier notifier("Crag", std::make_shared<DispatchQueue>());
    EXPECT_FALSE(notifier.Available());
    notifier.Show("title", "text");  // no worker: nothing is started, nothing waits
  }
  // A variable that was unset is removed again and not left as an empty string, so later tests
  // find the environment as it was.
  if (saved) {
    setenv("DBUS_SESSION_BUS_ADDRESS", restore.c_str(), 1);
  } else {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
}

}  // namespace
}  // namespace engine
