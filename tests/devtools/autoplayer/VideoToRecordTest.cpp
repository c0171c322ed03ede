// The chain from a screen recording to the pedals: a generated lossless video of known pedal patterns, read by the
// processor into a record, replayed by the auto-player onto two pedals, frame by frame.

#include <gtest/gtest.h>

#include "devtools/autoplayer/AutoPlayerRecordSO.h"
#include "devtools/autoplayer/AutoPlayerScript.h"
#include "devtools/autoplayer/VideoToRecord.h"
#include "engine/core/GameObject.h"
#include "game/vehicle/InputPedalButton.h"
#include "tests/devtools/autoplayer/PedalVideo.h"
#include "tests/testkit/EngineTest.h"

namespace crag::devtools {
namespace {

using testing::PedalFrame;
using Layout = testing::PedalVideoLayout;

// With start 4, the reference is frame 5 and the pattern begins at frame 7, so 40 frames leave 33
// recorded entries.
constexpr int startFrame = 4;
constexpr int frameCount = 40;

// Released up to the halt frame (the reference is start + 1), then a pattern with every combination.
std::vector<PedalFrame> Pattern() {
  std::vector<PedalFrame> frames(frameCount);
  // Gas has period 3 and brake period 4, so the mix repeats after 12 frames: 7 has neither, 9
  // both, 12 gas alone and 13 brake alone.
  for (int i = startFrame + 3; i < frameCount; ++i) frames[static_cast<std::size_t>(i)] = {i % 3 == 0, i % 4 == 1};
  return frames;
}

class VideoToRecordTest : public crag::testing::EngineTest {
 protected:
  // The patch folder stays at its default; a test that wants the patch images sets it itself.
  VideoToRecordOptions Options(const std::filesystem::path& video) const {
    VideoToRecordOptions options;
    options.video = video.string();
    options.startFrameIndex = startFrame;
    options.gasImagePosition = Layout::GasMarker();
    options.brakeImagePosition = Layout::BrakeMarker();
    return options;
  }
};

// Compares whole vectors, so a missing or surplus entry at either end fails as surely as a wrong
// colour reading.
TEST_F(VideoToRecordTest, TheRecordHoldsEveryFrameAfterTheHaltAsEncoded) {
  const auto video = dataDir() / "run.mkv";
  ASSERT_TRUE(testing::WritePedalVideo(video, Pattern()));
  VideoToRecordOptions options = Options(video);
  options.patchFolder = dataDir() / "patches";
  const std::shared_ptr<AutoPlayerRecordSO> record = VideoToRecord(world(), options);
  ASSERT_NE(record, nullptr);
  std::vector<bool> gas;
  std::vector<bool> brake;
  // Entry 0 of the record stands for video frame 7; the released frames before it must not show up
  // as leading false entries.
  for (int i = startFrame + 3; i < frameCount; ++i) {
    gas.push_back(Pattern()[static_cast<std::size_t>(i)].gas);
    brake.push_back(Pattern()[static_cast<std::size_t>(i)].brake);
  }
  EXPECT_EQ(record->gasInput, gas);
  EXPECT_EQ(record->brakeInput, brake);
  EXPECT_EQ(log().Count(engine::LogLevel::Info, "Finished reading frames"), 1);
  EXPECT_EQ(log().Count(engine::LogLevel::Info, "prepared"), 1);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "patches" / "start_gas.png"));
}

// Plays the record on two real pedal components and checks them after each engine frame, so a
// shift of a single entry shows up at the first change of the pattern.
TEST_F(VideoToRecordTest, TheReplayDrivesThePedalsFrameByFrameAsTheVideoShowedThem) {
  const auto video = dataDir() / "run.mkv";
  ASSERT_TRUE(testing::WritePedalVideo(video, Pattern()));
  std::shared_ptr<AutoPlayerRecordSO> record = VideoToRecord(world(), Options(video));
  ASSERT_NE(record, nullptr);
  // Through the record file, as the game gets it.
  ASSERT_TRUE(record->SaveFile(dataDir() / "AutoPlayerSO.json"));
  // The pointer now holds the reloaded record, so the replay below depends on what the file kept
  // and not on the object made from the video.
  record = AutoPlayerRecordSO::LoadFile(dataDir() / "AutoPlayerSO.json");
  ASSERT_NE(record, nullptr);

  auto* gas = engine::GameObject::Create("GasPedal")->AddComponent<InputPedalButton>();
  // The two pedals have opposite signs in _inputValue: positive for gas, negative for brake.
  gas->_inputValue = 1.f;
  auto* brake = engine::GameObject::Create("BrakePedal")->AddComponent<InputPedalButton>();
  brake->_inputValue = -1.f;
  engine::GameObject* object = engine::GameObject::Create("AutoPlayer");
  // Kept inactive until record and playFPS are set, so the component never runs a frame with them
  // unset.
  object->SetActive(false);
  auto* player = object->AddComponent<AutoPlayerScript>();
  player->record = record;
  player->playFPS = 60.f;  // one entry per frame of the 60 fps test clock
  object->SetActive(true);
  Frames(1);
  player->StartPlay();
  for (int i = startFrame + 3; i < frameCount; ++i) {
    // The frame runs before the checks, so FrameIndex counts the entries already played: 1 at
    // video frame 7 and 33 at video frame 39.
    Frames(1);
    const PedalFrame expected = Pattern()[static_cast<std::size_t>(i)];
    SCOPED_TRACE("video frame " + std::to_string(i));
    EXPECT_EQ(player->FrameIndex(), i - (startFrame + 3) + 1);
    EXPECT_EQ(gas->isPressed, expected.gas);
    // Video frame 9 shows both blocks pressed; there the gas pedal is down and the brake stays up,
    // although the record holds true for both.
    EXPECT_EQ(brake->isPressed, !expected.gas && expected.brake);  // gas wins over brake
  }
}

// Seven frames have indexes 0 to 6, which stops just short of frame 7, the first that could be
// recorded. The result is null and not an empty record.
TEST_F(VideoToRecordTest, AVideoTooShortForThePassEndsWithOneErrorLine) {
  const auto video = dataDir() / "short.mkv";
  ASSERT_TRUE(testing::WritePedalVideo(video, std::vector<PedalFrame>(startFrame + 3)));
  EXPECT_EQ(VideoToRecord(world(), Options(video)), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
}

TEST_F(VideoToRecordTest, ABlockOutsideTheFrameIsRefused) {
  const auto video = dataDir() / "run.mkv";
  ASSERT_TRUE(testing::WritePedalVideo(video, Pattern()));
  struct Case {
    const char* name;
    engine::Vector2 gas;
  };
  // The marker is 300 above its block. The first case puts the block at x 151, so it would end at
  // 201 in a frame 200 wide; the second puts its bottom at y -1; the third starts it at y 120,
  // just above the last row.
  const Case cases[] = {
      {"past the right edge", {Layout::Width - 49.f, Layout::GasY + 300.f}},
      {"below the bottom", {Layout::GasX, 299.f}},
      {"past the top", {Layout::GasX, Layout::Height + 300.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared per case, so the count of one below belongs to this case alone.
    log().Clear();
    VideoToRecordOptions options = Options(video);
    options.gasImagePosition = c.gas;
    EXPECT_EQ(VideoToRecord(world(), options), nullptr);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
  }
}

TEST_F(VideoToRecordTest, AMissingVideoIsOneErrorLine) {
  EXPECT_EQ(VideoToRecord(world(), Options(dataDir() / "none.mkv")), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace crag::devtools
