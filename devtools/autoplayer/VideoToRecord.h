#pragma once
// One whole pass of the video processor over a video file, run in the current world's frame loop: prepare,
// reference, StartProcessing at once, every frame to the last. What the command-line tool and tests call.

#include <filesystem>
#include <memory>
#include <string>

#include "devtools/autoplayer/AutoPlayerVideoProcessor.h"
#include "engine/math/Vector2.h"

namespace engine {
class World;
}

namespace crag::devtools {

class AutoPlayerRecordSO;

struct VideoToRecordOptions {
  std::string video;  // a video file, or a folder of PNG frames
  double imageSequenceFrameRate = 24.0;
  int startFrameIndex = 100;
  engine::Vector2 gasImagePosition;
  engine::Vector2 brakeImagePosition;
  engine::Vector2 screenWindowSize;  // zero: the video's size
  std::filesystem::path patchFolder;  // when set, the four blocks are written there as PNGs
  // Read the blocks off the screen (the video drawn full screen; needs a window) rather than the decoded frame.
  bool captureScreen = false;
};

// The record read from the video; null when the pass was refused (its error line is logged).
[[nodiscard]] std::shared_ptr<AutoPlayerRecordSO> VideoToRecord(engine::World& world, const VideoToRecordOptions& options);

}  // namespace crag::devtools
