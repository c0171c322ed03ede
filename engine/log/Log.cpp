/*
 * Sends each written line to the counters, stderr, the live captures and the taps, all found
 * through one shared state. Write counts the line first, then records and prints it under the
 * state's mutex, and calls the taps only after releasing that mutex. Captures and taps register in
 * their constructors and unregister in their destructors.
 */
#include "engine/log/Log.h"
#include "engine/log/LogTap.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

// Held by shared_ptr because Write works on a copy of the tap list: the entry must outlive its
// LogTap while a writer still holds it.
struct LogTap::Entry {
  Callback callback;
  std::mutex calling;  // held while the callback runs, so the tap's destructor can wait for it
};

namespace {

// Per thread, so a callback running on one thread does not hide lines written by others from the
// taps.
thread_local bool insideTap = false;

struct LogState {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  std::vector<std::shared_ptr<LogTap::Entry>> taps;
  std::atomic<std::uint64_t> errors{0};
  std::atomic<std::uint64_t> warnings{0};
  std::atomic<int> consoleLevel{static_cast<int>(LogLevel::Info)};
};

LogState& State() {
  // Built on first use, so code that logs during static initialisation still finds a constructed
  // state.
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text, std::string_view context) {
  LogState& state = State();
  if (level == LogLevel::Error) state.errors.fetch_add(1, std::memory_order_relaxed);
  if (level == LogLevel::Warning) state.warnings.fetch_add(1, std::memory_order_relaxed);

  std::vector<std::shared_ptr<LogTap::Entry>> taps;
  {
    std::lock_guard lock(state.mutex);
    bool print = static_cast<int>(level) >= state.consoleLevel.load(std::memory_order_relaxed);
    if (!state.captures.empty()) {
      // While captures exist the console level no longer decides: an Info line prints if any
      // capture echoes, even with the level at Error, and an Error line stays silent if none does.
      print = false;
      for (LogCapture* capture : state.captures) {
        capture->lines_.push_back({level, std::string(text), std::string(context)});
        print = print || capture->echo_;
      }
    }
    if (print) {
      if (context.empty()) {
        // A string_view need not end in a zero byte, so the length is passed as the precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
      } else {
        std::fprintf(stderr, "%s%.*s (%.*s)\n", Prefix(level), static_cast<int>(text.size()), text.data(),
                     static_cast<int>(context.size()), context.data());
      }
    }
    // Copied under the lock but called after it: a callback that logs re-enters Write, which would
    // deadlock on this non-recursive mutex.
    if (!insideTap) taps = state.taps;
  }
  if (taps.empty()) return;
  const LogLine line{level, std::string(text), std::string(context)};
  insideTap = true;
  for (const auto& tap : taps) {
    std::lock_guard calling(tap->calling);
    // Empty when the tap was destroyed between the copy of the list and this call.
    if (tap->callback) tap->callback(line);
  }
  insideTap = false;
}

LogTap::LogTap(Callback callback) : entry_(std::make_shared<Entry>()) {
  entry_->callback = std::move(callback);
  std::lock_guard lock(State().mutex);
  State().taps.push_back(entry_);
}

LogTap::~LogTap() {
  {
    // This lock must end before the wait on the entry below. A running callback that logs needs
    // the state's mutex, so holding both would leave the two threads waiting for each other.
    std::lock_guard lock(State().mutex);
    auto& taps = State().taps;
    taps.erase(std::remove(taps.begin(), taps.end(), entry_), taps.end());
  }
  // A writer that took the list before the removal may still be calling: wait for it, then call no more.
  std::lock_guard calling(entry_->calling);
  entry_->callback = nullptr;
}

std::uint64_t Log::ErrorCount() { return State().errors.load(); }
std::uint64_t Log::WarningCount() { return State().warnings.load(); }
void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = static_cast<int>(level); }

LogCapture::LogCapture() {
  std::lock_guard lock(State().mutex);
  // The list holds raw pointers, which is why the destructor must remove this one under the same
  // mutex.
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& captures = State().captures;
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  }));
}

bool LogCapture::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
