// crag-video2input --video FILE|FOLDER --out RECORD.json --gas X,Y --brake X,Y [--start N] [--window W,H]
//                  [--fps N] [--patches DIR] [--capture frame|screen]
// Reads the pedal states out of a screen recording of a run (a video file, or a folder of PNG frames at --fps)
// into a record that `crag --autoplayer RECORD.json` replays. Exit status: 0 done, 1 the video was refused,
// 2 a wrong command line.

#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "devtools/autoplayer/AutoPlayerRecordSO.h"
#include "devtools/autoplayer/VideoToRecord.h"
#include "engine/core/World.h"
#include "engine/io/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/render/Window.h"

namespace {

constexpr const char* usage =
    "usage: crag-video2input --video FILE|FOLDER --out RECORD.json --gas X,Y --brake X,Y\n"
    "                        [--start N] [--window W,H] [--fps N] [--patches DIR] [--capture frame|screen]\n"
    "  --gas/--brake: the marker positions; each pedal's 50x50 block is read 300 units below its marker,\n"
    "  in the space of --window (default: the video's size). --start: the first frame (default 100); the\n"
    "  frame after it is the reference with both pedals up. --patches writes the blocks as PNGs.\n"
    "  --capture screen reads the blocks off the video drawn in a hidden window instead of the decoded frames.\n";

// Splits at the first comma and assigns `out` after both halves have parsed, so a rejected text
// leaves the earlier value in place.
bool ParsePair(std::string_view text, engine::Vector2& out) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  double x = 0;
  double y = 0;
  if (!engine::TryParseDouble(text.substr(0, comma), x) || !engine::TryParseDouble(text.substr(comma + 1), y)) {
    return false;
  }
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  crag::devtools::VideoToRecordOptions options;
  std::string out;
  bool gas = false;
  bool brake = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(usage, stdout);
      return 0;
    }
    // Apart from help, every option takes a value, so this is tested before the option's name is
    // looked at. A new option without a value would have to be handled above this point.
    if (i + 1 >= argc) {
      std::fprintf(stderr, "%s needs a value\n%s", argv[i], usage);
      return 2;
    }
    // From here `i` stands on the value, which is why the messages below name the option as argv[i
    // - 1].
    const std::string_view value = argv[++i];
    bool ok = true;
    if (arg == "--video") {
      options.video = value;
    } else if (arg == "--out") {
      out = value;
    } else if (arg == "--gas") {
      // The flag records that a valid position was given; the check after the loop relies on it,
      // as 0,0 is a legal position and can't stand for "not set".
      ok = gas = ParsePair(value, options.gasImagePosition);
    } else if (arg == "--brake") {
      ok = brake = ParsePair(value, options.brakeImagePosition);
    } else if (arg == "--window") {
      ok = ParsePair(value, options.screenWindowSize);
    } else if (arg == "--start") {
      std::int64_t start = 0;
      // The upper bound keeps the number within int, so the narrowing below loses nothing. A value
      // out of range is still cast, but the `ok` test ends the program before the options are
      // used.
      ok = engine::TryParseInt64(value, start) && start >= 0 && start < 1'000'000'000;
      options.startFrameIndex = static_cast<int>(start);
    } else if (arg == "--fps") {
      // Zero and negative rates are refused along with text that doesn't parse.
      ok = engine::TryParseDouble(value, options.imageSequenceFrameRate) && options.imageSequenceFrameRate > 0;
    } else if (arg == "--capture") {
      ok = value == "frame" || value == "screen";
      // Set on both choices, so when the option is repeated the last one wins.
      options.captureScreen = value == "screen";
    } else if (arg == "--patches") {
      options.patchFolder = std::string(value);
    } else {
      std::fprintf(stderr, "unknown option %s\n%s", argv[i - 1], usage);
      return 2;
    }
    if (!ok) {
      std::fprintf(stderr, "%s: '%s' is not a valid value\n", argv[i - 1], argv[i]);
      return 2;
    }
  }
  if (options.video.empty() || out.empty() || !gas || !brake) {
    std::fputs(usage, stderr);
    return 2;
  }
  // Declared outside the `if` so that the window stays open while VideoToRecord draws into it; it
  // stays null when the decoded frames are read directly.
  std::unique_ptr<engine::Window> window;
  if (options.captureScreen) {
    // The driver has to be chosen before the window is opened. The final 0 means an
    // SDL_VIDEODRIVER already in the environment is kept, so a caller can pick another driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.title = "crag-video2input";
    settings.hidden = true;
    settings.vsync = false;
    window = engine::Window::Open(settings);
    if (!window) {
      engine::Log::Error("No window could be opened to draw the video in; try --capture frame");
      return 1;
    }
  }
  // Declared before the record, so it is destroyed after this function has let go of its record.
  engine::World world;
  const std::shared_ptr<crag::devtools::AutoPlayerRecordSO> record = crag::devtools::VideoToRecord(world, options);
  // The null test comes first so that SaveFile is not called on a refused video. A record that
  // can't be saved ends with the same status, 1.
  if (!record || !record->SaveFile(out)) return 1;
  engine::Log::Info("Wrote {} pedal entries to {}", record->gasInput.size(), out);
  return 0;
}
