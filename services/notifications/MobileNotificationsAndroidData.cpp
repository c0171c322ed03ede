/*
 * Builds the game's notification templates once per run and hands out the stored set. Current
 * reads the local time from the notification service at its first call, Build fills each template
 * through one shared helper, and LastLoginFireTime works out the delivery times of the dated ones.
 * Those times therefore count from that first call, however late in the run Current is called
 * again.
 */
#include "services/notifications/MobileNotificationsAndroidData.h"

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/sdk/LocalNotificationService.h"

namespace crag {
namespace {

// One set per app run: the world is the run.
struct TemplatesOfThisRun final : engine::WorldSystem {
  explicit TemplatesOfThisRun(engine::World&) {}
  std::optional<MobileNotificationsAndroidData> templates;
};

// An empty fireTime leaves the template without a delivery time; ComeBackNotification and
// DailyRewardNotification are built that way.
engine::LocalNotification Template(std::string_view text, std::optional<engine::LocalDateTime> fireTime) {
  engine::LocalNotification n;
  n.title = engine::Application::productName();
  n.text = std::string(text);
  n.smallIcon = std::string(MobileNotificationsAndroidData::SmallIcon);
  n.largeIcon = std::string(MobileNotificationsAndroidData::LargeIcon);
  n.fireTime = fireTime;
  return n;
}

}  // namespace

// Built on a Monday at 09:30, days = 3 gives Thursday 12:00. Built at exactly 12:00, hour is 12
// and no longer below the limit, so the same call gives Thursday 20:00.
engine::LocalDateTime MobileNotificationsAndroidData::LastLoginFireTime(engine::LocalDateTime builtAt, int days) {
  using namespace std::chrono;
  const local_days today = floor<std::chrono::days>(builtAt);
  const auto hour = duration_cast<hours>(builtAt - today).count();
  return today + std::chrono::days{days} + hours{hour < 12 ? 12 : 20};
}

MobileNotificationsAndroidData MobileNotificationsAndroidData::Build(engine::LocalDateTime builtAt) {
  MobileNotificationsAndroidData data;
  data.ComeBackNotification = Template(ComeBackText, std::nullopt);
  data.DailyRewardNotification = Template(DailyRewardText, std::nullopt);
  data.LastLoginDay1Notification = Template(ComeBackText, LastLoginFireTime(builtAt, 1));
  data.LastLoginDay3Notification = Template(ComeBackText, LastLoginFireTime(builtAt, 3));
  data.LastLoginDay7Notification = Template(ComeBackText, LastLoginFireTime(builtAt, 7));
  data.LastLoginDay14Notification = Template(ComeBackText, LastLoginFireTime(builtAt, 14));
  return data;
}

const MobileNotificationsAndroidData& MobileNotificationsAndroidData::Current() {
  engine::World& world = engine::World::Current();
  auto& run = world.System<TemplatesOfThisRun>();
  if (!run.templates) run.templates = Build(world.System<engine::LocalNotificationService>().LocalNow());
  return *run.templates;
}

}  // namespace crag
