// The mix itself, rendered into buffers: levels, pitch, group gains, snapshot transitions, loop seams and the
// life of a one-shot voice.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/time/Time.h"
#include "tests/engine/audio/AudioTest.h"

namespace {

using crag::testing::Peak;
using crag::testing::Rms;
using crag::testing::ZeroCrossings;

// Engine sits under SFX and SFX under Master, so a sound in Engine passes three gains, while Music
// passes two. Quiet changes only Music, to -12 dB. The text must begin with its opening brace,
// because a test below inserts a field right after it.
constexpr const char* kMixer = R"({
  "groups": [ { "name": "Master" },
              { "name": "Music", "parent": "Master" },
              { "name": "SFX", "parent": "Master" },
              { "name": "Engine", "parent": "SFX" } ],
  "exposed": [ { "name": "Volume", "group": "Master", "property": "volume" },
               { "name": "MusicVolume", "group": "Music", "property": "volume" },
               { "name": "SFXVolume", "group": "SFX", "property": "volume" },
               { "name": "EngineVolume", "group": "Engine", "property": "volume" },
               { "name": "Pitch", "group": "Engine", "property": "pitch" } ],
  "snapshots": [ { "name": "Loud" },
                 { "name": "Quiet", "groups": { "Music": { "volume": -12 } } } ]
})";

// Mixer() writes the asset before loading it, because Load finds it by name in the test's folder.
// Group() takes the first match and needs a path that exists, as front() on an empty result is
// undefined.
class MixerRenderTest : public crag::testing::AudioTest {
 protected:
  engine::AudioMixer& Mixer() {
    WriteMixer("Test", kMixer);
    return *engine::AudioMixer::Load("Test");
  }
  engine::AudioMixerGroup* Group(engine::AudioMixer& mixer, const char* path) {
    return mixer.FindMatchingGroups(path).front();
  }
};

// A loop of whole sine periods: its seam falls where the wave is steepest, so any sample read from the wrong
// side of the seam (past the end, or a held last sample) shows.
std::shared_ptr<engine::AudioClip> SineLoop(float hz, int cycles, int rate) {
  // The seam is smooth only if this comes out whole: 10 cycles of 100 Hz at 22050 give 2205
  // frames. A rounded length would cut a period short and put a jump in the test signal itself.
  const int frames = static_cast<int>(std::lround(cycles * rate / hz));
  std::vector<float> samples(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    samples[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / rate));
  }
  return engine::AudioClip::Create("sine loop", 1, rate, samples);
}

struct TwoSines {
  float volumeA, volumeB;
};

TEST_F(MixerRenderTest, TwoSinesAtKnownGainsGiveTheExpectedRms) {
  const TwoSines cases[] = {{1.f, 0.f}, {0.5f, 0.25f}, {0.3f, 0.3f}, {0.f, 0.7f}};
  for (const TwoSines& c : cases) {
    SCOPED_TRACE(testing::Message() << "volumes " << c.volumeA << ", " << c.volumeB);
    engine::AudioSource* a = MakeSource(Sine(500.f, 1.0), true);
    engine::AudioSource* b = MakeSource(Sine(1200.f, 1.0), true);
    a->SetVolume(c.volumeA);
    b->SetVolume(c.volumeB);
    a->Play();
    b->Play();
    // 0.1 s holds whole periods of both, so the cross term averages out exactly.
    const auto mix = RenderSeconds(0.1);
    // A sine of amplitude A has an RMS of A / sqrt(2), and the powers of different frequencies
    // add. Volumes 0.5 and 0.25 give sqrt((0.25 + 0.0625) / 2), about 0.395.
    const float expected = std::sqrt((c.volumeA * c.volumeA + c.volumeB * c.volumeB) / 2.f);
    EXPECT_NEAR(Rms(mix.Left()), expected, 1e-4f);
    EXPECT_EQ(mix.samples[0], mix.samples[1]) << "a mono clip plays the same on both channels";
    // Both sources loop, so without these stops they would still sound in the next case and raise
    // its RMS.
    a->Stop();
    b->Stop();
  }
}

struct PitchCase {
  float sourcePitch, groupPitch, factor;
};

TEST_F(MixerRenderTest, PitchScalesTheFrequency) {
  engine::AudioMixer& mixer = Mixer();
  // The factor is source pitch times group pitch: 2 * 1.5 = 3 turns 200 Hz into 600 Hz, which is
  // 1200 crossings in a second. The clip has to loop, since that case uses up three seconds of a
  // one-second clip.
  const PitchCase cases[] = {{1.f, 1.f, 1.f}, {2.f, 1.f, 2.f}, {0.5f, 1.f, 0.5f}, {1.f, 2.f, 2.f}, {2.f, 1.5f, 3.f}};
  for (const PitchCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "source pitch " << c.sourcePitch << ", group pitch " << c.groupPitch);
    ASSERT_TRUE(mixer.SetFloat("Pitch", c.groupPitch));
    engine::AudioSource* source = MakeSource(Sine(200.f, 1.0), true);
    source->SetOutputAudioMixerGroup(Group(mixer, "Engine"));
    source->SetPitch(c.sourcePitch);
    source->Play();
    const auto mix = RenderSeconds(1.0);
    // Two crossings a period: 400 a second at pitch 1.
    EXPECT_NEAR(ZeroCrossings(mix.Left()), 400.f * c.factor, 2.f);
    source->Stop();
  }
}

struct GainCase {
  float sfxDb, engineDb, amplitude;
};

TEST_F(MixerRenderTest, GroupVolumesInDecibelsScaleAmplitudeThroughTheTree) {
  engine::AudioMixer& mixer = Mixer();
  // Decibels add down the tree: -6 and -6 make -12 dB, or 10^(-12/20) = 0.25119. The last case
  // shows that -80 dB is full silence and not just a small gain: -80 + 20 = -60 dB would otherwise
  // leave 0.001, ten times the tolerance.
  const GainCase cases[] = {
      {0.f, 0.f, 1.f},     {0.f, -6.f, 0.50119f}, {-6.f, 0.f, 0.50119f}, {-6.f, -6.f, 0.25119f},
      {-20.f, 0.f, 0.1f},  {0.f, -80.f, 0.f},     {-80.f, 20.f, 0.f},
  };
  engine::AudioSource* source = MakeSource(Sine(500.f, 1.0), true);
  source->SetOutputAudioMixerGroup(Group(mixer, "Master/SFX/Engine"));
  source->Play();
  (void)Render(1024);
  for (const GainCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "SFX " << c.sfxDb << " dB, Engine " << c.engineDb << " dB");
    mixer.SetFloat("SFXVolume", c.sfxDb);
    mixer.SetFloat("EngineVolume", c.engineDb);
    (void)Render(engine::AudioSettings::kBlockFrames);  // the change ramps over one block
    EXPECT_NEAR(Peak(RenderSeconds(0.05).Left()), c.amplitude, 1e-4f);
  }
}

struct TransitionCase {
  const char* updateMode;
  float timeScale;
  // The Music level expected after half of the one-second transition. The fade runs in decibels,
  // so half way to -12 is -6 dB, an amplitude of about 0.501; a fade in amplitude would be at
  // about 0.626.
  float halfwayDb;
};

TEST_F(MixerRenderTest, SnapshotTransitionIsHalfWayAtHalfTime) {
  // Unscaled transitions keep moving while the game is paused (time scale 0), so a pause snapshot arrives.
  const TransitionCase cases[] = {
      {"UnscaledTime", 1.f, -6.f}, {"UnscaledTime", 0.f, -6.f}, {"Normal", 1.f, -6.f}, {"Normal", 0.f, 0.f}};
  for (const TransitionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.updateMode << " at time scale " << c.timeScale);
    // The looping source is never stopped, so a fresh world keeps the last case's sound out of
    // this one.
    RestartWorld();
    std::string json = kMixer;
    // Position 1 is just after the opening brace, and the trailing comma joins the new field to
    // the ones that follow.
    json.insert(1, std::string("\"updateMode\": \"") + c.updateMode + "\",");
    WriteMixer("Modes", json);
    engine::AudioMixer& mixer = *engine::AudioMixer::Load("Modes");
    engine::AudioSource* source = MakeSource(Sine(500.f, 1.0), true);
    source->SetOutputAudioMixerGroup(Group(mixer, "Music"));
    source->Play();
    engine::Time::SetTimeScale(c.timeScale);

    mixer.FindSnapshot("Quiet")->TransitionTo(1.f);
    Seconds(0.5);
    EXPECT_NEAR(Peak(RenderSeconds(0.05).Left()), std::pow(10.f, c.halfwayDb / 20.f), 2e-3f);
    Seconds(0.5);
    // A half-way level of 0 marks the case whose transition stands still with the game clock, so
    // it must also end at 0 dB. The others arrive at -12.
    const float endDb = c.halfwayDb == 0.f ? 0.f : -12.f;
    EXPECT_NEAR(Peak(RenderSeconds(0.05).Left()), std::pow(10.f, endDb / 20.f), 2e-3f);
    // The time scale is static and would otherwise stay at 0 after the last case.
    engine::Time::SetTimeScale(1.f);
  }
}

TEST_F(MixerRenderTest, AScriptSetParameterIgnoresSnapshotsUntilCleared) {
  engine::AudioMixer& mixer = Mixer();
  engine::AudioSource* source = MakeSource(Sine(500.f, 1.0), true);
  source->SetOutputAudioMixerGroup(Group(mixer, "Music"));
  source->Play();

  // The set value of -20 dB is an amplitude of 0.1. The transition alone would be at -6 dB, about
  // 0.5, when the test measures, so the two cannot be confused.
  ASSERT_TRUE(mixer.SetFloat("MusicVolume", -20.f));
  mixer.FindSnapshot("Quiet")->TransitionTo(1.f);
  Seconds(0.5);
  float value = 0.f;
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
  EXPECT_FLOAT_EQ(value, -20.f);
  EXPECT_NEAR(Peak(RenderSeconds(0.05).Left()), 0.1f, 1e-3f);

  // Handed back mid-transition: the snapshot's current value, and it keeps moving.
  ASSERT_TRUE(mixer.ClearFloat("MusicVolume"));
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
  // Half of a one-second fade to -12 dB is -6. The transition kept running beneath the set value:
  // had it waited, this would still be near 0.
  EXPECT_NEAR(value, -6.f, 0.05f);
  Seconds(0.5);
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
  EXPECT_FLOAT_EQ(value, -12.f);
  EXPECT_NEAR(Peak(RenderSeconds(0.05).Left()), 0.25119f, 1e-3f);
}

TEST_F(MixerRenderTest, ALoopAtTheOutputRatePlaysSampleForSampleAcrossItsSeam) {
  auto clip = SineLoop(1000.f, 10, kRate);  // 480 frames
  ASSERT_EQ(clip->samples(), 480);
  engine::AudioSource* source = MakeSource(clip, true);
  source->Play();
  // 1937 frames cross the seam four times, at 480, 960, 1440 and 1920, and stop 17 frames into the
  // fifth pass.
  const auto mix = Render(4 * 480 + 17);
  for (int i = 0; i < mix.frames(); ++i) {
    ASSERT_EQ(mix.left(i), clip->data()[static_cast<std::size_t>(i % 480)]) << "frame " << i;
  }
}

struct SeamCase {
  int sourceRate;
  float pitch;
};

TEST_F(MixerRenderTest, ALoopFollowsItsWaveformAcrossTheSeamAtAnyPitchAndSourceRate) {
  // Covers pitches above and below 1, resampled clips, and both together. Even at the slowest,
  // 0.75, half a second plays 3.75 passes of the 0.1 s loop and so crosses three seams.
  const SeamCase cases[] = {{kRate, 1.5f}, {kRate, 0.75f}, {22050, 1.f}, {22050, 1.3f}, {44100, 2.f}};
  for (const SeamCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sourceRate << " Hz source at pitch " << c.pitch);
    auto clip = SineLoop(100.f, 10, c.sourceRate);  // 0.1 s
    ASSERT_EQ(clip->samples(), kRate / 10) << "a loop keeps its length when resampled";
    engine::AudioSource* source = MakeSource(clip, true);
    source->SetPitch(c.pitch);
    source->Play();
    const auto mix = RenderSeconds(0.5);  // several seams
    // A loop of whole periods is the endless sine; interpolation costs well under 1e-3.
    float worst = 0.f;
    int worstFrame = 0;
    for (int i = 0; i < mix.frames(); ++i) {
      const auto ideal = static_cast<float>(std::sin(2.0 * std::numbers::pi * 100.0 * c.pitch * i / kRate));
      // Keeps the largest error and its frame, so a failure says where the loop goes wrong. Near
      // the seam the wave moves by about 2 * pi * 100 / 48000 = 0.013 per clip sample, so reading
      // one sample off would exceed the limit many times over.
      if (std::abs(mix.left(i) - ideal) > worst) {
        worst = std::abs(mix.left(i) - ideal);
        worstFrame = i;
      }
    }
    EXPECT_LT(worst, 1e-3f) << "at frame " << worstFrame;
    source->Stop();
  }
}

TEST_F(MixerRenderTest, AOneShotEndsAndFreesItsVoice) {
  auto clip = Sine(500.f, 0.05);  // 2400 frames
  std::weak_ptr<engine::AudioClip> watch = clip;
  engine::AudioSource* source = MakeSource(nullptr);
  // The clip is moved in, which leaves the test with only the weak pointer. Whether the clip lives
  // on is then up to the voice.
  source->PlayOneShot(std::move(clip), 0.5f);
  EXPECT_EQ(audio().ActiveVoiceCount(), 1);
  EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's main clip";

  EXPECT_NEAR(Peak(Render(1200).Left()), 0.5f, 1e-4f);
  EXPECT_FALSE(watch.expired()) << "the mixer still reads the clip";
  const auto tail = Render(2400);
  // 1200 of the clip's 2400 frames are already played, so it ends at frame 1200 of this buffer and
  // silence must follow.
  EXPECT_EQ(Peak(tail.Left(1200)), 0.f);
  EXPECT_EQ(audio().ActiveVoiceCount(), 0);
  EXPECT_EQ(audio().Voices().HeldClipCount(), 0u);
  EXPECT_TRUE(watch.expired());
}

TEST_F(MixerRenderTest, OneShotsRecycleVoicesOverManyFrames) {
  auto clip = Sine(500.f, 0.02);
  engine::AudioSource* source = MakeSource(nullptr);
  // Two one-shots per pass start six times as many sounds as there are voices, so voices that were
  // not given back would run out.
  for (int i = 0; i < 3 * engine::AudioSettings::kMaxVoices; ++i) {
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    Frames(1);
    // Leaves room for the one-shots of two frames, since those of the last frame may still be
    // sounding.
    EXPECT_LE(audio().ActiveVoiceCount(), 4);
  }
  Seconds(0.1);
  EXPECT_EQ(audio().ActiveVoiceCount(), 0);
  EXPECT_EQ(audio().Voices().HeldClipCount(), 0u);
  // Only the test's own reference is left, so no finished voice still holds the clip.
  EXPECT_EQ(clip.use_count(), 1);
}

}  // namespace
