#pragma once
// The engine log: info, warning and error lines to stderr. Rich-text tags (<color=red>, <size=18>, <b>) are kept
// in the text as written. Tests capture lines with LogCapture; the run report counts errors.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel : std::uint8_t { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  std::string context;  // name of the object the line refers to; empty when none
};

class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view text) { Write(level, text, {}); }
  // A line that refers to an object: the console shows its name after the text, captures keep it apart.
  static void Write(LogLevel level, std::string_view text, std::string_view context);

  // Counts since process start; the run report prints the error count.
  [[nodiscard]] static std::uint64_t ErrorCount();
  [[nodiscard]] static std::uint64_t WarningCount();

  // Lines below this level are not printed to stderr (they still reach captures). Default: Info.
  static void SetConsoleLevel(LogLevel level);
};

// Collects every line written while it lives (nested captures each see every line). Single-threaded use:
// lines logged from worker threads are marshalled to the main thread by their owners.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] const std::vector<LogLine>& Lines() const { return lines_; }
  [[nodiscard]] int Count(LogLevel level) const;
  // Lines of the given level containing the fragment.
  [[nodiscard]] int Count(LogLevel level, std::string_view fragment) const;
  [[nodiscard]] bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

  // When true (default in tests: false) captured lines are also printed.
  void SetEcho(bool echo) { echo_ = echo; }
  [[nodiscard]] bool Echo() const { return echo_; }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
  bool echo_ = false;
};

}  // namespace engine
