// With no device, voices move on without being mixed. Nothing may tell the two apart: every voice must reach
// the same position, end on the same frame and report the same status as a real render would.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioRenderer.h"

namespace {

// Lengths, positions and delays count frames, not floats, so a stereo clip of 5000 frames needs
// 10000 samples.
struct Case {
  const char* name;
  int clipFrames;
  int channels;
  engine::VoiceParams params;
  float groupPitch;
  std::int64_t startAt;
  std::int64_t delayFrames;
};

engine::VoiceParams Params(float pitch, bool loop, bool paused = false) {
  engine::VoiceParams p;
  p.pitch = pitch;
  p.loop = loop;
  p.paused = paused;
  p.group = 1;
  return p;
}

// Sends the same two commands to whichever renderer it is given, so the render and the advance
// start from equal state. A failed assertion here leaves only this helper, not the calling test.
void Start(engine::AudioRenderer& renderer, const Case& c, const std::vector<float>& samples) {
  engine::AudioCommand group;
  group.type = engine::AudioCommandType::SetGroup;
  group.slot = 1;
  group.pitch = c.groupPitch;
  ASSERT_NE(renderer.Submit(group), 0u);
  engine::AudioCommand start;
  start.type = engine::AudioCommandType::StartVoice;
  start.slot = 3;
  start.epoch = 7;
  start.samples = samples.data();
  start.frames = c.clipFrames;
  start.channels = c.channels;
  start.position = c.startAt;
  start.delayFrames = c.delayFrames;
  start.params = c.params;
  ASSERT_NE(renderer.Submit(start), 0u);
}

TEST(SilentAdvanceTest, VoicesMoveOnExactlyAsARenderMovesThem) {
  // The 7-frame loop moves 40 frames per output frame from its own pitch alone, so taking the
  // length off once is not enough to wrap it: 40 - 5 * 7 = 5. The delayed one-shot ends at 1500 +
  // 900 = 2400 frames, exactly where the third chunk ends (800 + 801 + 799).
  const Case cases[] = {
      {"one-shot ending inside a block", 1000, 1, Params(1.f, false), 1.f, 0, 0},
      {"one-shot at an uneven pitch", 2047, 1, Params(1.37f, false), 1.f, 0, 0},
      {"one-shot from the middle", 5000, 2, Params(0.9f, false), 1.f, 2400, 0},
      {"loop wrapping often", 333, 1, Params(1.5f, true), 1.f, 0, 0},
      {"loop stepping past its whole length", 7, 1, Params(40.f, true), 1.6f, 0, 0},
      {"stereo loop under a group's pitch", 1234, 2, Params(1.f, true), 0.77f, 100, 0},
      {"delayed start", 900, 1, Params(1.f, false), 1.f, 0, 1500},
      {"stopped pitch", 300, 1, Params(0.f, false), 1.f, 10, 0},
      {"paused", 300, 1, Params(1.f, false, true), 1.f, 0, 0},
  };
  // A frame's worth of samples at uneven rates, as a frame's unscaled time gives them.
  const int chunks[] = {800, 801, 799, 1, 255, 256, 257, 4000, 13, 800};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared ahead of the renderers and so destroyed after them, which keeps the pointer in the
    // start command valid for their whole life.
    std::vector<float> samples(static_cast<std::size_t>(c.clipFrames * c.channels));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::sin(static_cast<float>(i) * 0.01f);
    engine::AudioRenderer rendered, advanced;
    Start(rendered, c, samples);
    Start(advanced, c, samples);
    std::vector<float> out;
    // One round is 7982 frames. Going round three times lets voices that have ended, wrapped or
    // stood still be compared long after that happened.
    for (int round = 0; round < 3; ++round) {
      for (int frames : chunks) {
        // Two floats per frame for stereo output. The mix itself is not compared; only the voice's
        // state matters here.
        out.assign(static_cast<std::size_t>(frames) * 2, 0.f);
        rendered.Render(out.data(), frames);
        advanced.Advance(frames);
        const engine::VoiceStatus a = rendered.ReadVoice(3), b = advanced.ReadVoice(3);
        // Compared after each chunk rather than at the end, so the first chunk where the two part
        // is the one reported.
        ASSERT_EQ(a.epoch, b.epoch);
        ASSERT_EQ(a.ended, b.ended) << "after " << rendered.RenderedFrames() << " frames";
        ASSERT_EQ(a.position, b.position) << "after " << rendered.RenderedFrames() << " frames";
        ASSERT_EQ(rendered.RenderedFrames(), advanced.RenderedFrames());
      }
    }
  }
}

// The clip is far longer than the 2000 frames advanced, so the voice can only have ended through
// the stop. A position of 1000 rather than 2000 shows that the stop took effect before the second
// advance moved the voice.
TEST(SilentAdvanceTest, AStopArrivingBetweenAdvancesEndsTheVoiceWhereItStood) {
  const std::vector<float> samples(48000, 0.5f);
  engine::AudioRenderer renderer;
  engine::AudioCommand start;
  start.type = engine::AudioCommandType::StartVoice;
  start.slot = 0;
  start.epoch = 1;
  start.samples = samples.data();
  start.frames = 48000;
  renderer.Submit(start);
  renderer.Advance(1000);
  engine::AudioCommand stop;
  stop.type = engine::AudioCommandType::StopVoice;
  stop.slot = 0;
  stop.epoch = 1;
  renderer.Submit(stop);
  renderer.Advance(1000);
  const engine::VoiceStatus status = renderer.ReadVoice(0);
  EXPECT_TRUE(status.ended);
  EXPECT_EQ(status.position, 1000);
  // Both the start and the stop were taken from the queue.
  EXPECT_EQ(renderer.ProcessedCount(), 2u);
}

}  // namespace
