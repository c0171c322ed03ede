/*
 * Keeps notification channels and scheduled notifications in memory, mirrors both to a JSON file
 * and delivers what is due. The constructor loads the file, and each later change to either list
 * rewrites it through Store. OnInput moves due entries out of scheduled_ and hands them to
 * Deliver, which logs them, shows them on the desktop and keeps them in delivered_. That list is
 * not written to the file, so it starts empty in each run. Permission answers and clicks come
 * later, through callbacks_.
 */
#include "engine/sdk/LocalNotificationService.h"

#include <algorithm>
#include <iterator>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"
#include "engine/net/MainThreadDispatcher.h"

namespace engine {
namespace {

std::filesystem::path StorePath() {
  return DataPaths::PersistentDataPath() / std::filesystem::path(LocalNotificationService::kFileName);
}

Json ToJson(const ScheduledNotification& entry) {
  const LocalNotification& n = entry.notification;
  Json json = {{"id", entry.id},           {"channel", entry.channelId}, {"title", n.title},
               {"text", n.text},           {"smallIcon", n.smallIcon},   {"largeIcon", n.largeIcon},
               {"intentData", n.intentData}};
  // The key is left out when there is no fire time, and ScheduledFromJson reads its absence the
  // same way: due at once.
  if (n.fireTime) json["fireTime"] = FormatLocalDateTime(*n.fireTime);
  return json;
}

std::optional<ScheduledNotification> ScheduledFromJson(const Json& json) {
  // operator[] on a const Json requires the key to exist, so contains() has to come first, here
  // and in the checks below.
  if (!json.is_object() || !json.contains("id") || !json["id"].is_number_integer()) return std::nullopt;
  auto text = [&](const char* name) {
    return json.contains(name) && json[name].is_string() ? json[name].get<std::string>() : std::string();
  };
  ScheduledNotification entry;
  entry.id = json["id"].get<int>();
  entry.channelId = text("channel");
  // The fields are set by position; nullopt holds the place of fireTime, which is parsed below.
  entry.notification = {text("title"), text("text"), text("smallIcon"), text("largeIcon"), std::nullopt,
                        text("intentData")};
  if (json.contains("fireTime")) {
    entry.notification.fireTime = ParseLocalDateTime(text("fireTime"));
    // An unreadable time rejects the entry. Kept without a time, it would count as due and fire at
    // the next OnInput.
    if (!entry.notification.fireTime) return std::nullopt;
  }
  return entry;
}

std::optional<NotificationChannel> ChannelFromJson(const Json& json) {
  if (!json.is_object() || !json.contains("id") || !json["id"].is_string()) return std::nullopt;
  NotificationChannel channel;
  channel.id = json["id"].get<std::string>();
  if (json.contains("name") && json["name"].is_string()) channel.name = json["name"].get<std::string>();
  if (json.contains("description") && json["description"].is_string()) {
    channel.description = json["description"].get<std::string>();
  }
  if (json.contains("importance") && json["importance"].is_number_integer()) {
    // Clamped before the cast so that a number from the file stays within 0 to 4: 7 becomes 4 and
    // -1 becomes 0.
    channel.importance = static_cast<NotificationImportance>(std::clamp(json["importance"].get<int>(), 0, 4));
  }
  return channel;
}

}  // namespace

LocalNotificationService::LocalNotificationService(World& world)
    : desktop_(Application::productName(), world.System<MainThreadDispatcher>().Queue()), callbacks_(world) {
  Load();
}

LocalNotificationService& LocalNotificationService::Current() {
  return World::Current().System<LocalNotificationService>();
}

std::shared_ptr<const NotificationPermissionRequest> LocalNotificationService::RequestPermission() {
  auto request = std::make_shared<NotificationPermissionRequest>();
  NotificationPermissionStatus answer = testControls_.permissionAnswer;
  // A pending answer would leave the request undecided even after its callback, so it counts as a
  // refusal.
  if (answer == NotificationPermissionStatus::RequestPending) answer = NotificationPermissionStatus::Denied;
  // The callback holds the request too, so the caller may drop it early. The answer was copied at
  // the call; changing the test control later does not affect this request.
  callbacks_.Schedule([request, answer] { request->status_.store(answer); });
  return request;
}

void LocalNotificationService::RegisterNotificationChannel(const NotificationChannel& channel) {
  // A channel with a known id is replaced in place and keeps its position in the list.
  auto same = std::ranges::find(channels_, channel.id, &NotificationChannel::id);
  if (same != channels_.end()) {
    *same = channel;
  } else {
    channels_.push_back(channel);
  }
  Store();
}

void LocalNotificationService::SendNotificationWithExplicitID(const LocalNotification& notification,
                                                              std::string_view channelId, int id) {
  // Removing the old entry first leaves one scheduled entry with this id. Delivered entries with
  // the same id stay.
  std::erase_if(scheduled_, [id](const ScheduledNotification& entry) { return entry.id == id; });
  scheduled_.push_back({id, std::string(channelId), notification});
  Store();
}

int LocalNotificationService::SendNotification(const LocalNotification& notification, std::string_view channelId) {
  // Takes one more than the highest id in either list: scheduled 2 and 5 with delivered 7 give 8,
  // and empty lists give 1. Delivered ids count because SimulateClick searches scheduled_ first
  // and would otherwise find the new entry. The id of a cancelled entry can come back.
  int id = 1;
  for (const ScheduledNotification& entry : scheduled_) id = std::max(id, entry.id + 1);
  for (const ScheduledNotification& entry : delivered_) id = std::max(id, entry.id + 1);
  SendNotificationWithExplicitID(notification, channelId, id);
  return id;
}

void LocalNotificationService::CancelNotification(int id) {
  // The file is rewritten only when something was removed; an unknown id changes nothing.
  if (std::erase_if(scheduled_, [id](const ScheduledNotification& entry) { return entry.id == id; }) > 0) Store();
}

const ScheduledNotification* LocalNotificationService::FindScheduled(int id) const {
  const auto found = std::ranges::find(scheduled_, id, &ScheduledNotification::id);
  // Points into scheduled_, so it must not be kept across a send, a cancel or an OnInput that
  // delivers.
  return found == scheduled_.end() ? nullptr : &*found;
}

bool LocalNotificationService::SimulateClick(int id) {
  const ScheduledNotification* target = FindScheduled(id);
  if (!target) {
    const auto shown = std::ranges::find(delivered_, id, &ScheduledNotification::id);
    if (shown != delivered_.end()) target = &*shown;
  }
  if (!target) return false;
  // The data is copied because the entry may be delivered, cancelled or dropped before the
  // callback runs. True means only that the click was scheduled.
  callbacks_.Schedule(
      [this, intentData = target->notification.intentData] { OnNotificationReceived.Invoke(intentData); });
  return true;
}

LocalDateTime LocalNotificationService::LocalNow() const {
  return testControls_.localNow ? *testControls_.localNow : DeviceLocalNow();
}

void LocalNotificationService::OnInput() {
  if (scheduled_.empty()) return;
  // Read once, so the check and the partition below agree on what is due.
  const LocalDateTime now = LocalNow();
  const auto isDue = [now](const ScheduledNotification& entry) {
    return !entry.notification.fireTime || *entry.notification.fireTime <= now;
  };
  if (std::ranges::none_of(scheduled_, isDue)) return;
  // Entries still waiting move to the front in their old order, and the due ones gather at the end
  // to be moved out.
  const auto firstDue = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                              [&](const ScheduledNotification& entry) { return !isDue(entry); });
  std::vector<ScheduledNotification> due(std::make_move_iterator(firstDue), std::make_move_iterator(scheduled_.end()));
  scheduled_.erase(firstDue, scheduled_.end());
  // An empty time sorts before any set time. At 10:00, entries for 9:00, no time, 12:00 and 8:00
  // leave 12:00 waiting and are delivered as no time, 8:00, 9:00.
  std::ranges::sort(due, {}, [](const ScheduledNotification& entry) { return entry.notification.fireTime; });
  // Stored before delivery, so a run that ends midway does not deliver the same entries again at
  // the next start.
  Store();
  for (ScheduledNotification& entry : due) Deliver(std::move(entry));
}

void LocalNotificationService::Deliver(ScheduledNotification due) {
  // Refers into due, so it must not be used after the move into delivered_ below.
  const LocalNotification& n = due.notification;
  Log::Info("Local notification {} on {}: {}{}{}", due.id, due.channelId, n.title, n.title.empty() ? "" : ": ", n.text);
  desktop_.Show(n.title, n.text);
  delivered_.push_back(std::move(due));
  // The oldest entry goes first; a click on its id then finds nothing.
  if (delivered_.size() > kMaxDelivered) delivered_.pop_front();
}

void LocalNotificationService::Load() {
  const std::filesystem::path path = StorePath();
  const std::optional<Json> json = ReadJsonFile(path, OnCorrupt::MoveAside);
  if (!json) return;
  // Catches a file that parses but holds, say, an array. The service then starts with empty lists.
  if (!json->is_object()) {
    MoveAsideCorrupt(path, "not a JSON object");
    return;
  }
  int skipped = 0;
  if (json->contains("channels") && (*json)["channels"].is_array()) {
    for (const Json& item : (*json)["channels"]) {
      if (auto channel = ChannelFromJson(item)) {
        channels_.push_back(std::move(*channel));
      } else {
        ++skipped;
      }
    }
  }
  if (json->contains("scheduled") && (*json)["scheduled"].is_array()) {
    for (const Json& item : (*json)["scheduled"]) {
      if (auto entry = ScheduledFromJson(item)) {
        scheduled_.push_back(std::move(*entry));
      } else {
        ++skipped;
      }
    }
  }
  // Bad entries are skipped one by one and the rest kept. They stay in the file until the next
  // Store rewrites it from memory.
  if (skipped > 0) Log::Error("{}: {} unreadable entries were dropped", path.string(), skipped);
}

void LocalNotificationService::Store() const {
  Json channels = Json::array();
  for (const NotificationChannel& channel : channels_) {
    channels.push_back({{"id", channel.id},
                        {"name", channel.name},
                        {"description", channel.description},
                        {"importance", static_cast<int>(channel.importance)}});
  }
  Json scheduled = Json::array();
  for (const ScheduledNotification& entry : scheduled_) scheduled.push_back(ToJson(entry));
  // Both lists are written whole each time, so the file holds what memory holds and nothing else.
  WriteJsonFileAtomic(StorePath(), Json{{"channels", std::move(channels)}, {"scheduled", std::move(scheduled)}});
}

}  // namespace engine
