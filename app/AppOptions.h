#pragma once
// Command-line options of the crag executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace crag::app {

struct AppOptions {
  bool headless = false;
  std::optional<double> seconds;     // stop after this many simulated seconds
  std::optional<std::int64_t> frames;   // or after this many frames
  std::string dataDir;               // persistent data path; empty = default
  std::string assetDir;              // asset root; empty = default
  std::string reportPath;            // "-" = stdout
  std::string inputPath;             // scripted input
  std::string screenshotPath;
  std::optional<double> screenshotAt;
  bool offline = false;
  std::string scene;                 // start in this scene (by name) instead of the loading scene
  bool showHelp = false;
  // Developer tools.
  std::string autoplayerPath;        // replay this pedal record from the first game start on
  double autoplayerFps = 24.0;       // its entries per second of game time
  std::string autoplayerVideo;       // the record's source video, shown beside the replay
  bool speedTest = false;            // show the speed-test overlay
  bool fpsCounter = false;           // show the frame counter
};

struct ParseResult {
  AppOptions options;
  std::string error;  // non-empty: the command line was wrong
};

[[nodiscard]] ParseResult ParseAppOptions(const std::vector<std::string>& args);
[[nodiscard]] const char* AppUsage();

}  // namespace crag::app
