/*
 * Paints raw RGBA frames and streams them to a video file. A frame is built on its own from one
 * pedal state, so no state carries over from one frame to the next. The writer takes the frames in
 * order and is finished once at the end.
 */
#include "tests/devtools/autoplayer/PedalVideo.h"

#include "engine/video/VideoFileWriter.h"

namespace crag::devtools::testing {
namespace {

using Layout = PedalVideoLayout;

// Nothing here clips, so the 50 by 50 block has to lie wholly inside the frame.
void Fill(std::vector<std::uint8_t>& pixels, int x0, int y0, const std::uint8_t (&rgb)[3]) {
  for (int y = y0; y < y0 + 50; ++y) {
    // With a height of 120, y 20 lands in row 99 and y 69 in row 50.
    const int row = Layout::Height - 1 - y;  // bottom-left origin to top rows
    for (int x = x0; x < x0 + 50; ++x) {
      std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(row) * Layout::Width + static_cast<std::size_t>(x)) * 4;
      p[0] = rgb[0];
      p[1] = rgb[1];
      p[2] = rgb[2];
      p[3] = 255;
    }
  }
}

}  // namespace

std::vector<std::uint8_t> PedalFramePixels(PedalFrame frame) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Layout::Width) * Layout::Height * 4, 90);
  // The fill above also put 90 into the alpha bytes; this makes the frame opaque.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  constexpr std::uint8_t gasUp[3] = {60, 140, 60}, gasDown[3] = {120, 230, 120};
  constexpr std::uint8_t brakeUp[3] = {140, 50, 50}, brakeDown[3] = {230, 90, 90};
  Fill(pixels, Layout::GasX, Layout::GasY, frame.gas ? gasDown : gasUp);
  Fill(pixels, Layout::BrakeX, Layout::BrakeY, frame.brake ? brakeDown : brakeUp);
  return pixels;
}

bool WritePedalVideo(const std::filesystem::path& path, const std::vector<PedalFrame>& frames) {
  auto writer = engine::VideoFileWriter::Create(path.string(), Layout::Width, Layout::Height, Layout::Rate);
  if (!writer) return false;
  for (const PedalFrame& frame : frames) {
    if (!writer->AddFrame(PedalFramePixels(frame))) return false;
  }
  // Success depends on Finish too, not just on the frames having been accepted.
  return writer->Finish();
}

}  // namespace crag::devtools::testing
