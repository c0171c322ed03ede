// The pedal reader on what the screen shows: the generated video drawn stretched over a window, read back from
// each drawn frame, gives the same record as the decoded frames.

#include <stdlib.h>

#include <gtest/gtest.h>

#include "devtools/autoplayer/AutoPlayerRecordSO.h"
#include "devtools/autoplayer/VideoToRecord.h"
#include "engine/app/Application.h"
#include "engine/render/Window.h"
#include "tests/devtools/autoplayer/PedalVideo.h"
#include "tests/testkit/EngineTest.h"

namespace crag::devtools {
namespace {

using testing::PedalFrame;
using Layout = testing::PedalVideoLayout;

engine::Window* CaptureWindow() {
  static std::unique_ptr<engine::Window> window = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.title = "pedal capture";
    settings.hidden = true;
    settings.vsync = false;
    return engine::Window::Open(settings);
  }();
  return window.get();
}

using ScreenCaptureRecordTest = crag::testing::EngineTest;

TEST_F(ScreenCaptureRecordTest, TheScreenGivesTheRecordTheDecodedFramesGive) {
  if (!CaptureWindow()) GTEST_SKIP() << "no window can be opened here";
  constexpr int start = 3;
  std::vector<PedalFrame> frames(24);
  for (int i = start + 3; i < 24; ++i) frames[static_cast<std::size_t>(i)] = {i % 2 == 0, i % 3 == 0};
  const auto video = dataDir() / "run.mkv";
  ASSERT_TRUE(testing::WritePedalVideo(video, frames));
  VideoToRecordOptions options;
  options.video = video.string();
  options.startFrameIndex = start;
  options.gasImagePosition = Layout::GasMarker();
  options.brakeImagePosition = Layout::BrakeMarker();
  const std::shared_ptr<AutoPlayerRecordSO> decoded = VideoToRecord(world(), options);
  ASSERT_NE(decoded, nullptr);
  // The markers are placed in the video's own space; the screen stretches it over the window.
  options.screenWindowSize = {static_cast<float>(Layout::Width), static_cast<float>(Layout::Height)};
  options.captureScreen = true;
  const std::shared_ptr<AutoPlayerRecordSO> screen = VideoToRecord(world(), options);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->gasInput, decoded->gasInput);
  EXPECT_EQ(screen->brakeInput, decoded->brakeInput);
  EXPECT_EQ(screen->gasInput.size(), 24u - (start + 3));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag::devtools
