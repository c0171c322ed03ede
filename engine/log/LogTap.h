#pragma once
// Hands every line written while it lives to a callback, on the thread that wrote the line and after the log's
// own lock is released. A line written from inside the callback reaches the console and captures but no tap, so a
// tap that logs cannot loop. Destroying the tap waits for calls already running on other threads.

#include <functional>
#include <memory>

#include "engine/log/Log.h"

namespace engine {

class LogTap {
 public:
  using Callback = std::function<void(const LogLine&)>;
  explicit LogTap(Callback callback);
  ~LogTap();
  LogTap(const LogTap&) = delete;
  LogTap& operator=(const LogTap&) = delete;

  struct Entry;

 private:
  std::shared_ptr<Entry> entry_;
};

}  // namespace engine
