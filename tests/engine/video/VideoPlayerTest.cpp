// Frames written losslessly come back exact, in any reading order; the player delivers what is asked one update
// later and refuses a frame past the end.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/render/Texture2D.h"
#include "engine/video/FfmpegVideoSource.h"
#include "engine/video/ImageSequenceVideoSource.h"
#include "engine/video/VideoFileWriter.h"
#include "engine/video/VideoPlayer.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

constexpr int width = 64;
constexpr int height = 48;
// With i at most 29, the bytes in FrameOf stay in range without wrapping: 29 * 7 = 203, 255 - 29 =
// 226 and 29 * 3 + 1 = 88. Every frame thus has its own colour.
constexpr int frames = 30;

// Frame i: a colour made of i, with one marked pixel in the top-left corner.
std::vector<std::uint8_t> FrameOf(int i) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  // Four bytes a pixel, top row first. Frame 12, for example, is filled with 84, 243, 37.
  for (std::size_t p = 0; p < rgba.size(); p += 4) {
    rgba[p] = static_cast<std::uint8_t>(i * 7);
    rgba[p + 1] = static_cast<std::uint8_t>(255 - i);
    rgba[p + 2] = static_cast<std::uint8_t>(i * 3 + 1);
    rgba[p + 3] = 255;
  }
  // The rest of the frame is one flat colour, so this pixel is what would reveal a flipped or
  // shifted picture. Its alpha is already 255.
  rgba[0] = 255;
  rgba[1] = 0;
  rgba[2] = 0;
  return rgba;
}

class VideoTest : public crag::testing::EngineTest {
 protected:
  // Writes 30 frames at 24 a second, a clip of 1.25 s, and finishes the file before handing out
  // its path. The checks are EXPECT because gtest's ASSERT macros can't be used in a function that
  // returns a value.
  std::filesystem::path WriteVideo() {
    const auto path = dataDir() / "clip.mkv";
    auto writer = VideoFileWriter::Create(path.string(), width, height, 24);
    EXPECT_NE(writer, nullptr);
    for (int i = 0; i < frames; ++i) EXPECT_TRUE(writer->AddFrame(FrameOf(i)));
    EXPECT_TRUE(writer->Finish());
    return path;
  }
};

TEST_F(VideoTest, AWrittenVideoReadsBackExactlyInAnyOrder) {
  auto source = FfmpegVideoSource::Open(WriteVideo().string());
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->frameCount(), frames);
  EXPECT_EQ(source->width(), width);
  EXPECT_EQ(source->height(), height);
  EXPECT_DOUBLE_EQ(source->frameRate(), 24.0);
  std::vector<std::uint8_t> rgba;
  // The order mixes neighbours, jumps ahead (2 to 17) and steps back (17 to 3, 29 to 28), so a
  // reader that can only go forward would fail.
  for (int i : {0, 1, 2, 17, 3, 29, 28, 10, 11}) {
    ASSERT_TRUE(source->ReadFrame(i, rgba)) << i;
    EXPECT_EQ(rgba, FrameOf(i)) << "frame " << i;
  }
  // Frames count from 0, so 29 is the last one and 30 the first that must be refused.
  EXPECT_FALSE(source->ReadFrame(frames, rgba));
  EXPECT_FALSE(source->ReadFrame(-1, rgba));
}

TEST_F(VideoTest, ThePlayerDeliversARequestedFrameInTheNextUpdateAndNothingPastTheEnd) {
  const auto path = WriteVideo();
  auto* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
  player->url = path.string();
  player->sendFrameReadyEvents = true;
  std::vector<std::int64_t> delivered;
  int prepared = 0;
  // Declared after the list and the counter that the callbacks write to, so the subscriptions are
  // destroyed before them.
  Subscription onFrame = player->frameReady.Subscribe([&](VideoPlayer*, std::int64_t i) { delivered.push_back(i); });
  Subscription onPrepared = player->prepareCompleted.Subscribe([&](VideoPlayer*) { ++prepared; });
  player->Prepare();
  Frames(2);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(delivered, (std::vector<std::int64_t>{0}));  // a prepared, paused player shows its first frame
  player->SetFrame(12);
  // No update has run since SetFrame, so the request is still waiting and the list holds just
  // frame 0.
  EXPECT_EQ(delivered.size(), 1u);
  Frames(1);
  EXPECT_EQ(delivered.back(), 12);
  // The fill of frame 12 has a red of 84 / 255, so a full red can only be the marked pixel.
  // Texture rows count from the bottom, which puts the top at height - 1.
  EXPECT_EQ(player->texture()->GetPixel(0, height - 1).r, 1.f);  // row 0 of the frame is the texture's top
  // One past the last frame. The picture stays at 12, and the refusal is logged once although
  // three updates follow.
  player->SetFrame(frames);
  Frames(3);
  EXPECT_EQ(delivered.back(), 12);
  EXPECT_EQ(player->frame(), 12);
  EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

TEST_F(VideoTest, APlayingPlayerAdvancesByItsFrameRateAndLoops) {
  auto* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
  player->url = WriteVideo().string();
  player->isLooping = true;
  player->Play();
  Seconds(0.5);
  // Half a second at 24 frames a second is 12 frames; the tolerance allows for a start that takes
  // a frame or two.
  EXPECT_NEAR(static_cast<double>(player->frame()), 11.0, 1.0);
  Seconds(1.0);  // past the 1.25 s of the clip
  // 1.5 s less the 1.25 s of the clip is 0.25 s, about frame 6. Without the loop the player would
  // be near frame 29.
  EXPECT_LT(player->frame(), 14);
  EXPECT_TRUE(player->isPlaying());
  // 0.25 s * 24 = frame 6.
  player->SetTime(1.5);  // wraps to 0.25 s
  Frames(1);
  EXPECT_EQ(player->frame(), 6);
  EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(VideoTest, AnImageSequenceIsAVideoOfItsPngFilesInNameOrder) {
  const auto folder = dataDir() / "frames";
  std::filesystem::create_directories(folder);
  for (int i = 0; i < 3; ++i) {
    Texture2D image(width, height);
    const std::vector<std::uint8_t> rgba = FrameOf(i);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
        // FrameOf puts the top row first while SetPixel counts rows from the bottom, hence the
        // flipped y. PNG is lossless, so the bytes can be compared exactly after reading.
        image.SetPixel(x, height - 1 - y, Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1.f));
      }
    }
    // Single digits keep name order and number order the same; an unpadded frame_10 would sort
    // before frame_2.
    ASSERT_TRUE(image.SavePng(folder / ("frame_" + std::to_string(i) + ".png")));
  }
  auto source = ImageSequenceVideoSource::Open(folder, 10.0);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->frameCount(), 3);
  std::vector<std::uint8_t> rgba;
  ASSERT_TRUE(source->ReadFrame(2, rgba));
  EXPECT_EQ(rgba, FrameOf(2));
  EXPECT_EQ(ImageSequenceVideoSource::Open(dataDir() / "none", 10.0), nullptr);
}

TEST_F(VideoTest, AFileThatIsNotAVideoIsOneErrorLine) {
  const auto path = dataDir() / "not-a-video.mkv";
  // The extension fits a video but the content is plain text, so the refusal has to come from
  // reading the file.
  ASSERT_TRUE(WriteFileAtomic(path, std::string_view("hello")));
  EXPECT_EQ(FfmpegVideoSource::Open(path.string()), nullptr);
  EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
