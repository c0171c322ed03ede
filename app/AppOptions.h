#pragma once
// Command-line options of the crag executable.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/SettingValue.h"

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
  // Stored settings written before the first scene (`--set KEY=VALUE`, after an input script's own "settings"):
  // a whole number is stored as an integer, another number as a float, anything else as a string.
  std::vector<std::pair<std::string, engine::SettingValue>> settings;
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
