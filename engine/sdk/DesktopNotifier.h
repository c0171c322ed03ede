#pragma once
// Puts a due notification on the desktop through the system's notification service (libnotify over the session
// bus), where one is reachable. Showing goes through D-Bus, which can stall, so it runs on a worker of its own;
// the caller never waits. Without a session bus, in a headless run or on offscreen video, Available() is false
// and nothing is started. A failure is reported once, on the main thread, and turns the desktop off for the rest
// of the run.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class DispatchQueue;

class DesktopNotifier {
 public:
  DesktopNotifier(std::string appName, std::shared_ptr<DispatchQueue> mainThread);
  // Waits for a show under way (bounded by the bus's own time-out); shows not yet started are dropped.
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  // A session bus is named and, for a socket path, present; not a headless run, nor one on offscreen or dummy
  // video (tests, captures).
  [[nodiscard]] static bool SessionBusReachable();
  [[nodiscard]] bool Available() const;

  void Show(std::string title, std::string text);

 private:
  struct Item {
    std::string title;
    std::string text;
  };
  void Work();
  void ReportFailure(std::string reason);

  std::string appName_;
  std::shared_ptr<DispatchQueue> mainThread_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Item> queue_;
  bool stopping_ = false;
  bool failed_ = false;
  std::thread worker_;  // last: started once the fields above exist
};

}  // namespace engine
