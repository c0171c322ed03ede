#pragma once
// The analytics stand-in's own record of what it was given: one JSON object per line ({"name": ..., "params":
// {...}}), appended to analytics/events.jsonl under the persistent data path, so a developer can read exactly what
// the game sent. The file is bounded: once it passes maxBytes it is renamed to events.1.jsonl (replacing the older
// one) and a new file begins. A write that fails is reported once and the event still counts as logged.

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

class AnalyticsEventFile {
 public:
  static constexpr std::string_view kFolder = "analytics";
  static constexpr std::string_view kFileName = "events.jsonl";
  static constexpr std::string_view kRotatedName = "events.1.jsonl";
  static constexpr std::size_t kDefaultMaxBytes = 512u * 1024u;

  // The current file under the persistent data path.
  [[nodiscard]] static std::filesystem::path Path();
  [[nodiscard]] static std::filesystem::path RotatedPath();

  // Appends the line (a newline is added).
  void Append(std::string_view jsonLine);

  std::size_t maxBytes = kDefaultMaxBytes;

 private:
  bool reportedFailure_ = false;
};

}  // namespace engine
