/*
 * Turns the argument list into an AppOptions in one pass from left to right, and supplies the
 * usage text. The first bad argument sets the error string and leaves the loop; what was read
 * before it stays in the result, so a caller must test the error before using the options. Checks
 * that involve two options wait until the loop has ended, because the two may come in either
 * order.
 */
#include "app/AppOptions.h"

#include <limits>

#include "engine/io/NumberFormat.h"

namespace crag::app {
namespace {

// The 32-bit range check decides between integer and float: "3" is stored as the integer 3, while
// "3000000000" parses as a whole number but does not fit, so it goes on to the float case. Text
// that neither parser accepts is kept as a string.
engine::SettingValue ParseSettingValue(const std::string& text) {
  std::int64_t whole = 0;
  if (engine::TryParseInt64(text, whole) && whole >= std::numeric_limits<std::int32_t>::min() &&
      whole <= std::numeric_limits<std::int32_t>::max()) {
    return static_cast<std::int32_t>(whole);
  }
  double number = 0;
  if (engine::TryParseDouble(text, number)) return static_cast<float>(number);
  return text;
}

}  // namespace

const char* AppUsage() {
  return "usage: crag [--headless] [--seconds S | --frames N] [--data-dir DIR] [--assets DIR]\n"
         "            [--input FILE] [--screenshot FILE [--at S]] [--report FILE|-] [--offline] [--scene NAME]\n"
         "            [--set KEY=VALUE]...\n"
         "  --screenshot renders offscreen on the simulated clock and writes a PNG at second S (default: the\n"
         "  last frame); without --seconds or --frames the run ends with the picture.\n"
         "  --headless --input without --seconds or --frames ends one frame after the script's last event.\n"
         "  --scene starts in the named scene instead of the loading scene: sample-skills, sample-vehicles,\n"
         "  sample-pool or sample-rewards (the framework samples), or TimerDemo (the time-manager demo).\n"
         "  --set stores a setting before start-up (a whole number as an integer, another number as a float,\n"
         "  else a string), e.g. --set Play_Count=3; an input script's \"settings\" are written first.\n"
         "developer tools: [--autoplayer RECORD.json [--autoplayer-fps N] [--autoplayer-video FILE]] [--speed-test]\n"
         "            [--fps-counter]\n"
         "  --autoplayer replays a pedal record (made from a video by crag-video2input) from the first game start.\n";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args) {
  ParseResult result;
  AppOptions& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument whatever it looks like, and moves i past it so the loop does not
    // read it as an option: "--data-dir --offline" makes "--offline" the directory. At the end of
    // the list it sets the error and leaves out untouched.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--offline") {
      o.offline = true;
    } else if (arg == "--help" || arg == "-h") {
      o.showHelp = true;
    } else if (arg == "--seconds" || arg == "--at") {
      if (!value(text)) break;
      double seconds = 0;
      if (!engine::TryParseDouble(text, seconds) || seconds < 0) {
        result.error = arg + " needs a non-negative number, got '" + text + "'";
        break;
      }
      (arg == "--seconds" ? o.seconds : o.screenshotAt) = seconds;
    } else if (arg == "--frames") {
      if (!value(text)) break;
      std::int64_t frames = 0;
      if (!engine::TryParseInt64(text, frames) || frames < 0) {
        result.error = "--frames needs a non-negative integer, got '" + text + "'";
        break;
      }
      o.frames = frames;
    } else if (arg == "--data-dir") {
      if (!value(o.dataDir)) break;
    } else if (arg == "--assets") {
      if (!value(o.assetDir)) break;
    } else if (arg == "--report") {
      if (!value(o.reportPath)) break;
    } else if (arg == "--input") {
      if (!value(o.inputPath)) break;
    } else if (arg == "--autoplayer") {
      if (!value(o.autoplayerPath)) break;
    } else if (arg == "--autoplayer-video") {
      if (!value(o.autoplayerVideo)) break;
    } else if (arg == "--autoplayer-fps") {
      if (!value(text)) break;
      // Written as a negated "greater than" so that a NaN is refused too; "<= 0" would let it
      // through.
      if (!engine::TryParseDouble(text, o.autoplayerFps) || !(o.autoplayerFps > 0)) {
        result.error = "--autoplayer-fps needs a positive number, got '" + text + "'";
        break;
      }
    } else if (arg == "--speed-test") {
      o.speedTest = true;
    } else if (arg == "--fps-counter") {
      o.fpsCounter = true;
    } else if (arg == "--scene") {
      if (!value(o.scene)) break;
    } else if (arg == "--set") {
      if (!value(text)) break;
      const std::size_t equals = text.find('=');
      // Only the first '=' splits, so "A=b=c" gives the key "A" and the value "b=c". "=3" is
      // refused because its key would be empty.
      if (equals == std::string::npos || equals == 0) {
        result.error = "--set needs KEY=VALUE, got '" + text + "'";
        break;
      }
      // Repeated keys are all kept in command-line order, which is the order GameApp::Run writes
      // them in.
      o.settings.emplace_back(text.substr(0, equals), ParseSettingValue(text.substr(equals + 1)));
    } else if (arg == "--screenshot") {
      if (!value(o.screenshotPath)) break;
    } else {
      result.error = "unknown option " + arg;
      break;
    }
  }
  if (result.error.empty() && o.headless && !o.screenshotPath.empty()) {
    result.error = "--screenshot draws a picture, which --headless never does; drop --headless";
  }
  // screenshotAt is an optional, so "--at 0" counts as given.
  if (result.error.empty() && o.screenshotAt && o.screenshotPath.empty()) {
    result.error = "--at needs --screenshot";
  }
  return result;
}

}  // namespace crag::app
