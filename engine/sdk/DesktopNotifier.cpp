/*
 * Shows desktop notifications from a worker thread, so a slow notification service does not hold
 * up the caller. Show queues an item under the mutex and wakes Work, which starts libnotify at the
 * first item and shows them in order. The first failure ends the worker for good and sets failed_,
 * after which Show drops what it is given. The warning about it is posted to the main thread's
 * queue.
 */
#include "engine/sdk/DesktopNotifier.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <libnotify/notify.h>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/net/DispatchQueue.h"

namespace engine {

DesktopNotifier::DesktopNotifier(std::string appName, std::shared_ptr<DispatchQueue> mainThread)
    : appName_(std::move(appName)), mainThread_(std::move(mainThread)) {
  // Without a reachable bus no thread is started; worker_ then stays unjoinable, which is how
  // Available and Show know to do nothing.
  if (!SessionBusReachable()) return;
  worker_ = std::thread([this] { Work(); });
}

DesktopNotifier::~DesktopNotifier() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Items still waiting are discarded, but one already being shown is finished before join
    // returns.
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool DesktopNotifier::SessionBusReachable() {
  if (Application::isHeadless()) return false;
  // Offscreen and dummy video (tests, captures) mean nobody is looking at this desktop.
  if (const char* video = std::getenv("SDL_VIDEODRIVER")) {
    const std::string_view driver(video);
    if (driver == "offscreen" || driver == "dummy") return false;
  }
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address) return false;
  constexpr std::string_view socketPrefix = "unix:path=";
  const std::string_view text(address);
  if (!text.starts_with(socketPrefix)) return true;
  // For "unix:path=/tmp/bus,guid=1" the prefix is 10 long and the comma is at 18, giving the 8
  // characters "/tmp/bus". With no comma the count becomes huge and substr stops at the end of the
  // text.
  const std::string_view path = text.substr(socketPrefix.size(), text.find(',') - socketPrefix.size());
  std::error_code error;
  return std::filesystem::exists(std::filesystem::path(path), error);
}

bool DesktopNotifier::Available() const {
  std::lock_guard lock(mutex_);
  // A worker that stopped after a failure stays joinable until the destructor joins it, so failed_
  // has to be tested too.
  return worker_.joinable() && !failed_;
}

void DesktopNotifier::Show(std::string title, std::string text) {
  {
    std::lock_guard lock(mutex_);
    if (!worker_.joinable() || failed_ || stopping_) return;
    queue_.push_back({std::move(title), std::move(text)});
  }
  wake_.notify_one();
}

void DesktopNotifier::Work() {
  bool initialised = false;
  while (true) {
    Item item;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) break;
      item = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs with the mutex released, as do the calls below, so Show can go on queueing meanwhile.
    if (!initialised && !notify_init(appName_.c_str())) {
      ReportFailure("the notification library did not start");
      break;
    }
    initialised = true;
    NotifyNotification* shown = notify_notification_new(item.title.c_str(), item.text.c_str(), nullptr);
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error);
    // The message belongs to error, so it is copied before g_error_free releases it.
    std::string reason = error && error->message ? error->message : "no reason given";
    if (error) g_error_free(error);
    g_object_unref(shown);
    if (!ok) {
      ReportFailure(std::move(reason));
      break;
    }
  }
  if (initialised) notify_uninit();
}

void DesktopNotifier::ReportFailure(std::string reason) {
  {
    std::lock_guard lock(mutex_);
    failed_ = true;
  }
  mainThread_->Post([reason = std::move(reason)] {
    Log::Warning("Desktop notifications are off for this run: {}; notifications are logged only", reason);
  });
}

}  // namespace engine
