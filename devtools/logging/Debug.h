#pragma once
// The levelled logger in front of the engine log. Every operation belongs to one level and writes only while the
// process-wide threshold is at least that level; the threshold starts at Warning, so Log, LogVital, LogError and
// LogWarning write and LogVerbose is silent until someone lowers or raises it. Messages pass unchanged: no
// prefix, level name or time stamp is added (callers put their own rich-text tags in). A message that is not text
// (a number, anything fmt can format) is written as fmt writes it. The threshold is atomic, so a tool thread that
// logs never races a change of level.

#include <atomic>
#include <concepts>
#include <cstdint>
#include <string_view>

#include <fmt/format.h>

namespace engine {
class Object;
}

namespace crag::devtools {

class Debug {
 public:
  // A higher threshold enables more operations; note Error (3) lies below Warning (4).
  enum class LogLevel : std::int32_t { DisableAll = 0, Debug = 1, Vital = 2, Error = 3, Warning = 4, Verbose = 5 };

  // Stored as given, without a range check: below 0 silences everything, above 5 enables everything.
  static void SetLogLevel(LogLevel level) { threshold_.store(level, std::memory_order_relaxed); }
  [[nodiscard]] static LogLevel GetLogLevel() { return threshold_.load(std::memory_order_relaxed); }

  static void Log(std::string_view message, const engine::Object* context = nullptr);
  static void LogVital(std::string_view message, const engine::Object* context = nullptr);
  static void LogError(std::string_view message, const engine::Object* context = nullptr);
  static void LogWarning(std::string_view message, const engine::Object* context = nullptr);
  static void LogVerbose(std::string_view message, const engine::Object* context = nullptr);

  // Messages that are not text.
  template <class T>
    requires(!std::convertible_to<const T&, std::string_view>)
  static void Log(const T& message, const engine::Object* context = nullptr) {
    if (Enabled(LogLevel::Debug)) Log(std::string_view(fmt::to_string(message)), context);
  }
  template <class T>
    requires(!std::convertible_to<const T&, std::string_view>)
  static void LogVital(const T& message, const engine::Object* context = nullptr) {
    if (Enabled(LogLevel::Vital)) LogVital(std::string_view(fmt::to_string(message)), context);
  }
  template <class T>
    requires(!std::convertible_to<const T&, std::string_view>)
  static void LogError(const T& message, const engine::Object* context = nullptr) {
    if (Enabled(LogLevel::Error)) LogError(std::string_view(fmt::to_string(message)), context);
  }
  template <class T>
    requires(!std::convertible_to<const T&, std::string_view>)
  static void LogWarning(const T& message, const engine::Object* context = nullptr) {
    if (Enabled(LogLevel::Warning)) LogWarning(std::string_view(fmt::to_string(message)), context);
  }
  template <class T>
    requires(!std::convertible_to<const T&, std::string_view>)
  static void LogVerbose(const T& message, const engine::Object* context = nullptr) {
    if (Enabled(LogLevel::Verbose)) LogVerbose(std::string_view(fmt::to_string(message)), context);
  }

 private:
  [[nodiscard]] static bool Enabled(LogLevel level) {
    return static_cast<std::int32_t>(GetLogLevel()) >= static_cast<std::int32_t>(level);
  }

  static inline std::atomic<LogLevel> threshold_{LogLevel::Warning};
};

}  // namespace crag::devtools
