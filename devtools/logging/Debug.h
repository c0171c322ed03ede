#pragma once
// The levelled logger in front of the engine log. Every operation belongs to one level and writes only while the
// process-wide threshold is at least that level; the threshold starts at Warning, so Log, LogVital, LogError and
// LogWarning write and LogVerbose is silent until someone lowers or raises it. Messages pass unchanged: no
// prefix, level name or time stamp is added (callers put their own rich-text tags in). Main thread only.

#include <cstdint>
#include <string_view>

namespace engine {
class Object;
}

namespace crag::devtools {

class Debug {
 public:
  // A higher threshold enables more operations; note Error (3) lies below Warning (4).
  enum class LogLevel : std::int32_t { DisableAll = 0, Debug = 1, Vital = 2, Error = 3, Warning = 4, Verbose = 5 };

  // Stored as given, without a range check: below 0 silences everything, above 5 enables everything.
  static void SetLogLevel(LogLevel level) { threshold_ = level; }
  [[nodiscard]] static LogLevel GetLogLevel() { return threshold_; }

  static void Log(std::string_view message, const engine::Object* context = nullptr);
  static void LogVital(std::string_view message, const engine::Object* context = nullptr);
  static void LogError(std::string_view message, const engine::Object* context = nullptr);
  static void LogWarning(std::string_view message, const engine::Object* context = nullptr);
  static void LogVerbose(std::string_view message, const engine::Object* context = nullptr);

 private:
  static inline LogLevel threshold_ = LogLevel::Warning;
};

}  // namespace crag::devtools
