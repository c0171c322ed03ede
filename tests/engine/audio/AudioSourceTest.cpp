// AudioSource as game code drives it: play state, position, pause, delays, copies, enable/disable, clip swaps,
// voice stealing and the listener.

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTest.h"

namespace {

using crag::testing::Peak;

// Adds nothing to AudioTest; it only gives these tests a suite name. Sources come from MakeSource
// with playOnAwake off, so a voice starts only when a test asks for one.
class AudioSourceTest : public crag::testing::AudioTest {};

TEST_F(AudioSourceTest, PlayPauseStopFollowTheClipOnTheFrameClock) {
  engine::AudioSource* source = MakeSource(Sine(500.f, 0.5));
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying()) << "at once, before the mixer has run";
  Seconds(0.25);
  EXPECT_NEAR(source->time(), 0.25f, 0.002f);

  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  Seconds(0.5);
  EXPECT_NEAR(source->time(), 0.25f, 0.002f) << "a paused clip holds its place";
  EXPECT_EQ(Peak(Render(480).Left()), 0.f);

  source->Play();  // on a paused source: resumes
  EXPECT_TRUE(source->isPlaying());
  Seconds(0.1);
  EXPECT_NEAR(source->time(), 0.35f, 0.002f);
  // 0.35 s plus 0.2 s passes the 0.5 s end of the clip, so the source must have stopped by itself.
  Seconds(0.2);
  EXPECT_FALSE(source->isPlaying()) << "a clip that is not looped ends";

  source->Play();
  EXPECT_LT(source->time(), 0.001f) << "Play after the end starts over";
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSourceTest, TimeSetBeforePlayIsWhereItStartsAndWhilePlayingSeeks) {
  auto clip = Sine(500.f, 1.0);
  engine::AudioSource* source = MakeSource(clip);
  source->SetTimeSamples(1000);
  source->Play();
  auto mix = Render(100);
  // Exact equality works because the clip is at the output rate and pitch and volume are 1: output
  // frame i is clip sample 1000 + i, untouched.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(mix.left(i), clip->data()[1000u + static_cast<unsigned>(i)]);

  source->SetTime(0.5f);
  EXPECT_EQ(source->timeSamples(), kRate / 2) << "the requested place reads back before the mixer catches up";
  mix = Render(100);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(mix.left(i), clip->data()[static_cast<unsigned>(kRate / 2 + i)]);
  // The seek lands on 0.5 * 48000 = 24000, and the 100 frames rendered since bring the position to
  // 24100.
  EXPECT_EQ(source->timeSamples(), kRate / 2 + 100);

  source->SetTime(99.f);
  // 99 s lies far past this one-second clip, so the position becomes 47999, the last index that
  // can still be read.
  EXPECT_EQ(source->timeSamples(), clip->samples() - 1) << "clamped into the clip";
}

TEST_F(AudioSourceTest, PlayDelayedIsSilentThenPlaysAndCountsAsPlaying) {
  engine::AudioSource* source = MakeSource(Sine(500.f, 0.5));
  source->PlayDelayed(0.01f);  // 480 frames
  EXPECT_TRUE(source->isPlaying());
  const auto mix = Render(960);
  std::vector<float> wait = mix.Left();
  // Cuts the copy down to the 480 frames of delay, so the peak must be exactly zero there.
  wait.resize(480);
  EXPECT_EQ(Peak(wait), 0.f);
  EXPECT_NEAR(Peak(mix.Left(480)), 1.f, 1e-3f);
  EXPECT_EQ(mix.left(480), 0.f) << "the clip's first sample comes right after the delay";
  // The sine starts at sin(0) = 0, so a silent frame 480 alone does not prove the timing. A start
  // one frame early would make frame 480 non-zero, and one frame late would leave frame 481 at
  // zero; the two checks together pin the start.
  EXPECT_NE(mix.left(481), 0.f);
}

TEST_F(AudioSourceTest, ACopyKeepsTheSettingsButNotTheVoice) {
  engine::AudioSource* original = MakeSource(Sine(500.f, 1.0), true);
  original->SetVolume(0.5f);
  original->SetPitch(1.5f);
  original->Play();
  // The object is copied while its source is playing, which is when a voice handle could be
  // carried over by mistake.
  engine::GameObject* copyObject = world().Instantiate(*original->gameObject());
  auto* copy = copyObject->GetComponent<engine::AudioSource>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->clip(), original->clip());
  EXPECT_FLOAT_EQ(copy->volume(), 0.5f);
  EXPECT_FLOAT_EQ(copy->pitch(), 1.5f);
  EXPECT_TRUE(copy->loop());
  EXPECT_FALSE(copy->isPlaying()) << "playOnAwake is off, and the original's voice stays the original's";
  EXPECT_EQ(audio().ActiveVoiceCount(), 1);

  copy->Play();
  // If the copy shared the original's voice, this Stop would silence the original too.
  copy->Stop();
  EXPECT_TRUE(original->isPlaying());

  // Set on the original so that the next copy inherits it. The original does not start again: the
  // two voices counted below are its own and the new copy's.
  original->SetPlayOnAwake(true);
  auto* awake = world().Instantiate(*original->gameObject())->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(awake->isPlaying()) << "with playOnAwake a copy starts its own voice";
  EXPECT_EQ(audio().ActiveVoiceCount(), 2);
}

TEST_F(AudioSourceTest, DisablingStopsEverythingAndPlayOnAwakeRestartsOnEnable) {
  engine::AudioSource* source = MakeSource(Sine(500.f, 1.0), true);
  source->SetPlayOnAwake(true);
  source->Play();
  // Gives the source a second voice beside its main clip. Both clips are too long to end here, so
  // a count of 0 after disabling can only come from the disabling.
  source->PlayOneShot(Sine(800.f, 1.0));
  EXPECT_EQ(audio().ActiveVoiceCount(), 2);

  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio().ActiveVoiceCount(), 0);
  // Play on an inactive object is refused with one warning and is not remembered. The restart
  // below comes from playOnAwake.
  source->Play();
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "disabled or inactive"), 1);
  EXPECT_EQ(audio().ActiveVoiceCount(), 0);

  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  // Disabling the component alone must free the voice as well, with its object still active.
  source->SetEnabled(false);
  EXPECT_EQ(audio().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, SwappingTheClipStopsTheOldOneAndPlaysTheNewOnPlay) {
  auto low = Sine(200.f, 1.0);
  auto high = Sine(2000.f, 1.0);
  engine::AudioSource* source = MakeSource(low, true);
  source->Play();
  source->SetClip(high);
  EXPECT_FALSE(source->isPlaying());
  // The old clip loops and would never end by itself, so silence here shows that the swap stopped
  // it.
  EXPECT_EQ(Peak(Render(480).Left()), 0.f);
  source->Play();
  const auto mix = Render(4800);
  // 4800 frames are 0.1 s, which holds 200 periods of 2000 Hz with two crossings each. The old 200
  // Hz clip would give about 40.
  EXPECT_NEAR(crag::testing::ZeroCrossings(mix.Left()), 400, 2);
}

TEST_F(AudioSourceTest, BusyVoicesGiveWayOnlyToMoreOrEquallyImportantSounds) {
  auto clip = Sine(500.f, 1.0);
  std::vector<engine::AudioSource*> sources;
  for (int i = 0; i < engine::AudioSettings::kMaxVoices; ++i) {
    sources.push_back(MakeSource(clip, true));
    // A higher number means less important. Source 0 gets 200 and becomes the first to give way;
    // the others share 128, so only their age tells them apart.
    sources.back()->SetPriority(i == 0 ? 200 : 128);
    sources.back()->Play();
  }
  EXPECT_EQ(audio().ActiveVoiceCount(), engine::AudioSettings::kMaxVoices);

  engine::AudioSource* unimportant = MakeSource(clip);
  // 256 is above each number in use, so there is no voice this source may take.
  unimportant->SetPriority(256);
  unimportant->Play();
  EXPECT_FALSE(unimportant->isPlaying()) << "refused: every voice matters more";

  engine::AudioSource* important = MakeSource(clip);
  important->SetPriority(0);
  important->Play();
  EXPECT_TRUE(important->isPlaying());
  EXPECT_FALSE(sources[0]->isPlaying()) << "the least important voice was taken";

  engine::AudioSource* equal = MakeSource(clip);
  // Keeps its default priority, which the test takes as equal to the loop's 128. Source 0 has
  // already lost its voice, so source 1 is now the oldest at 128.
  equal->Play();
  EXPECT_TRUE(equal->isPlaying());
  EXPECT_FALSE(sources[1]->isPlaying()) << "among equals the oldest gives way";
  EXPECT_EQ(audio().ActiveVoiceCount(), engine::AudioSettings::kMaxVoices);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsAllButIgnoringSourcesAndVolumeScalesTheMix) {
  engine::AudioSource* game = MakeSource(Sine(500.f, 1.0), true);
  engine::AudioSource* menu = MakeSource(Sine(500.f, 1.0), true);
  menu->SetIgnoreListenerPause(true);
  menu->SetVolume(0.5f);
  game->Play();
  menu->Play();

  engine::AudioListener::SetPause(true);
  EXPECT_TRUE(engine::AudioListener::pause());
  const int held = game->timeSamples();
  // 960 frames are exactly ten periods of 500 Hz (96 frames each). The menu source therefore ends
  // the pause in phase with the held game source, and the sum below depends on that.
  EXPECT_NEAR(Peak(Render(960).Left()), 0.5f, 1e-3f) << "only the menu source sounds";
  EXPECT_EQ(game->timeSamples(), held);
  EXPECT_TRUE(game->isPlaying()) << "held by the listener, not paused itself";

  engine::AudioListener::SetPause(false);
  engine::AudioListener::SetVolume(0.5f);
  (void)Render(engine::AudioSettings::kBlockFrames);
  // In phase, the two sines peak at 1 + 0.5 = 1.5, which the listener volume halves to 0.75. The
  // block rendered just before lets the volume change settle.
  EXPECT_NEAR(Peak(Render(960).Left()), 0.75f, 1e-3f);
  engine::AudioListener::SetVolume(7.f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f);

  game->SetMute(true);
  (void)Render(engine::AudioSettings::kBlockFrames);
  // With the game source muted and the listener back at 1, only the menu source's 0.5 remains.
  EXPECT_NEAR(Peak(Render(960).Left()), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, ApplicationPauseSilencesTheMixAndResumeContinues) {
  engine::AudioSource* source = MakeSource(Sine(500.f, 1.0), true);
  // Shows that the application pause is stronger than the listener's: a source exempt from the
  // latter falls silent all the same.
  source->SetIgnoreListenerPause(true);
  source->Play();
  world().SetApplicationPaused(true);
  EXPECT_EQ(Peak(Render(960).Left()), 0.f);
  world().SetApplicationPaused(false);
  EXPECT_NEAR(Peak(Render(960).Left()), 1.f, 1e-3f);
}

TEST_F(AudioSourceTest, BadNumbersAreIgnoredOrClamped) {
  engine::AudioSource* source = MakeSource(Sine(500.f, 1.0));
  source->SetVolume(std::nanf(""));
  source->SetPitch(std::numeric_limits<float>::infinity());
  // Values that are not finite leave the old setting in place, here the default of 1. Finite
  // values out of range are clamped instead, as the next lines show: 4 becomes 1 and -2 becomes 0.
  EXPECT_FLOAT_EQ(source->volume(), 1.f);
  EXPECT_FLOAT_EQ(source->pitch(), 1.f);
  source->SetVolume(4.f);
  source->SetPitch(-2.f);
  EXPECT_FLOAT_EQ(source->volume(), 1.f);
  EXPECT_FLOAT_EQ(source->pitch(), 0.f);
  source->PlayOneShot(nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "no clip"), 1);
  source->PlayDelayed(std::nanf(""));
  // A delay that is not a number does not stop the clip from being started.
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
