// A sound asset's parts, stops and fades, heard through the headless mixer.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/time/Time.h"
#include "tests/framework/sound/SoundTestKit.h"

namespace crag::testing {
namespace {

using ::testing::ElementsAreArray;

// Plays sound assets as routines on a host object and judges them by the levels that the headless
// mixer puts out. The clips of a sound have different levels, so the order of levels heard is the
// order of the parts, and NonZero drops the silence between and after them. What belongs to one
// playback lives in a SoundPlayback, which the test passes to Play and then to the stop or fade.
// Play, StopWithEnding and FadeOut must be started as routines, while Stop is a plain call.
std::vector<float> NonZero(const std::vector<float>& levels) {
  std::vector<float> out;
  std::copy_if(levels.begin(), levels.end(), std::back_inserter(out), [](float v) { return v != 0.f; });
  return Distinct(out);
}

struct PartsCase {
  std::string name;
  bool multipleParts;
  float single, intro, loop, ending;  // clip levels; 0 = no such clip
  bool loopRequest;
  std::vector<float> heard;           // distinct levels in the order they sounded
  bool playingAfter;
};

class SoundDataParts : public SoundTest, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(SoundDataParts, PlaysItsPartsInOrder) {
  const PartsCase& c = GetParam();
  SoundDataSO* sound = c.multipleParts ? PartsSound(c.name, c.intro, c.loop, c.ending, 0.1f)
                                       : SingleSound(c.name, c.single, 0.1f);
  SoundPlayback state;
  const engine::RoutineHandle play = host->StartRoutine(sound->Play(state, source, mixer, c.loopRequest));
  // 45 frames are about 0.75 s, well beyond the 0.3 s that three parts of 0.1 s take, so whatever
  // is meant to end has ended.
  const std::vector<float> levels = LevelsOver(45);

  EXPECT_THAT(NonZero(levels), ElementsAreArray(c.heard));
  EXPECT_EQ(state._isPlaying, c.playingAfter);
  EXPECT_EQ(levels.back() != 0.f, c.playingAfter);
  // Holds for looping rows too: the routine ends once the loop is running, and the sound goes on
  // without it.
  EXPECT_FALSE(world().Routines().IsRunning(play));
}

// In the looping rows a repeated clip counts as one level, and the 0.6 ending of
// intro_loop_looping must not be heard. The name becomes part of the test's name, so it has to be
// unique and without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundDataParts,
    ::testing::Values(PartsCase{"single", false, 0.5f, 0, 0, 0, false, {0.5f}, false},
                      PartsCase{"single_looping", false, 0.5f, 0, 0, 0, true, {0.5f}, true},
                      PartsCase{"only_ending", true, 0, 0, 0, 0.6f, false, {0.6f}, false},
                      PartsCase{"intro_loop_ending", true, 0, 0.2f, 0.4f, 0.6f, false, {0.2f, 0.4f, 0.6f}, false},
                      PartsCase{"intro_loop_looping", true, 0, 0.2f, 0.4f, 0.6f, true, {0.2f, 0.4f}, true},
                      PartsCase{"loop_ending", true, 0, 0, 0.4f, 0.6f, false, {0.4f, 0.6f}, false}),
    [](const auto& param) { return param.param.name; });

TEST_F(SoundTest, LoopingRequestReturnsAtOnceAndKeepsPlaying) {
  SoundDataSO* sound = SingleSound("hum", 0.5f, 0.1f);
  SoundPlayback state;
  const engine::RoutineHandle play = host->StartRoutine(sound->Play(state, source, mixer, true));
  // Checked before any frame has passed, so the routine must have run to its end inside
  // StartRoutine.
  EXPECT_FALSE(world().Routines().IsRunning(play));
  EXPECT_TRUE(state._isPlaying);
  // Long enough for the 0.1 s clip to repeat about twenty times.
  Seconds(2.0);
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.5f);
}

TEST_F(SoundTest, SecondPlayOfAPlayingStateIsRefused) {
  SoundDataSO* sound = PartsSound("tune", 0.2f, 0.4f, 0.6f, 0.1f);
  engine::AudioSource* other = NewSource("other");
  SoundPlayback state;
  host->StartRoutine(sound->Play(state, source, mixer, false));
  Frames(2);
  // Same state, different source. The refusal must leave the state bound to the first source,
  // whose three parts then play through undisturbed.
  host->StartRoutine(sound->Play(state, other, mixer, false));
  EXPECT_FALSE(other->isPlaying());
  EXPECT_EQ(state._audioSource.get(), source);
  EXPECT_THAT(NonZero(LevelsOver(40)), ElementsAreArray({0.2f, 0.4f, 0.6f}));
}

struct StopCase {
  std::string name;
  bool multipleParts;
  bool withEnding;           // StopWithEnding rather than Stop
  std::vector<float> heard;  // after the stop
};

class SoundDataStop : public SoundTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SoundDataStop, StopsDuringTheLoop) {
  const StopCase& c = GetParam();
  SoundDataSO* sound = c.multipleParts ? PartsSound(c.name, 0.f, 0.4f, 0.6f, 0.1f) : SingleSound(c.name, 0.4f, 0.1f);
  SoundPlayback state;
  host->StartRoutine(sound->Play(state, source, mixer, true));
  // About 0.33 s, over three lengths of the clip, so the sound is heard only because it loops.
  Frames(20);
  ASSERT_FLOAT_EQ(Rounded(Listen()), 0.4f);

  if (c.withEnding) {
    host->StartRoutine(sound->StopWithEnding(state));
  } else {
    sound->Stop(state);
  }
  // Right after the stop the source is either silent or already on the ending clip; the loop must
  // not run on for even a frame.
  EXPECT_FALSE(source->isPlaying() && source->clip() != sound->_endingAudioClip);
  const std::vector<float> levels = LevelsOver(30);
  EXPECT_THAT(NonZero(levels), ElementsAreArray(c.heard));
  EXPECT_FLOAT_EQ(levels.back(), 0.f);
  EXPECT_FALSE(state._isPlaying);
  // The request outlasts the stop. It is the next Play that clears it, as the test after this one
  // shows.
  EXPECT_TRUE(state._requestedStop);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundDataStop,
                         ::testing::Values(StopCase{"single_stop", false, false, {}},
                                           StopCase{"single_stop_with_ending", false, true, {}},
                                           StopCase{"parts_stop", true, false, {}},
                                           StopCase{"parts_stop_with_ending", true, true, {0.6f}}),
                         [](const auto& param) { return param.param.name; });

TEST_F(SoundTest, PlayRightAfterAStopStartsOneFrameLater) {
  SoundDataSO* sound = SingleSound("blip", 0.5f, 0.5f);
  SoundPlayback state;
  host->StartRoutine(sound->Play(state, source, mixer, false));
  Frames(3);
  sound->Stop(state);
  host->StartRoutine(sound->Play(state, source, mixer, false));
  // The stop request is still set when the second Play begins. Play claims the state at once, but
  // the source starts a frame later, by which time the request is cleared.
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(state._isPlaying);
  Frames(1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(state._requestedStop);
}

TEST_F(SoundTest, FadeOutIsLinearOnGameTimeAndPutsTheVolumeBack) {
  SoundDataSO* sound = SingleSound("pad", 0.5f, 0.1f);
  SoundPlayback state;
  host->StartRoutine(sound->Play(state, source, mixer, true));
  Frames(2);
  const engine::RoutineHandle fade = host->StartRoutine(sound->FadeOut(state, 1.f));
  Frames(30);
  // 30 frames are half of the 1 s fade, so half of the clip's 0.5 is left.
  EXPECT_NEAR(Listen(), 0.25f, 0.01f);

  // Paused game: the fade holds where it is while the music plays on.
  engine::Time::SetTimeScale(0.f);
  // Another 60 frames would complete the fade if it ran on real time.
  Frames(60);
  EXPECT_NEAR(Listen(), 0.25f, 0.01f);
  EXPECT_TRUE(world().Routines().IsRunning(fade));
  engine::Time::SetTimeScale(1.f);

  // The 30 frames still missing from the fade, and two to spare.
  Frames(32);
  EXPECT_FALSE(world().Routines().IsRunning(fade));
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.f);
  EXPECT_FALSE(state._isPlaying);
  // Restored after the fade, since the next play on this source would otherwise start silent.
  EXPECT_FLOAT_EQ(source->volume(), sound->_volume);
}

TEST_F(SoundTest, StopDuringAFadeEndsTheFadeAndSparesTheNextPlay) {
  SoundDataSO* sound = SingleSound("pad", 0.5f, 0.1f);
  // Not full volume, so that putting back a fixed 1 instead of the sound's own value would show.
  // Heard through the mixer it gives 0.5 * 0.8 = 0.4.
  sound->_volume = 0.8f;
  SoundPlayback state;
  host->StartRoutine(sound->Play(state, source, mixer, true));
  Frames(2);
  const engine::RoutineHandle fade = host->StartRoutine(sound->FadeOut(state, 1.f));
  // A third of the fade, which leaves the volume near 0.53 when the stop comes.
  Frames(20);
  sound->Stop(state);
  EXPECT_FLOAT_EQ(source->volume(), 0.8f);  // back at once, not left half-faded

  host->StartRoutine(sound->Play(state, source, mixer, true));
  Frames(2);
  EXPECT_FALSE(world().Routines().IsRunning(fade));
  // Long past the old fade's end: the new play is neither faded nor stopped by it.
  Seconds(1.5);
  EXPECT_TRUE(state._isPlaying);
  EXPECT_FLOAT_EQ(source->volume(), 0.8f);
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.4f);
}

TEST_F(SoundTest, FadeOutOfAnIdleStateLeavesTheSourceAlone) {
  SoundDataSO* sound = SingleSound("blip", 0.5f, 0.05f);
  SoundPlayback state;
  host->StartRoutine(sound->Play(state, source, mixer, false));
  // About 0.17 s, past the end of the 0.05 s clip, so the state is idle although it was once tied
  // to this source.
  Frames(10);
  ASSERT_FALSE(state._isPlaying);

  // The source now plays someone else's clip; fading the finished sound must not touch it.
  source->SetClip(LevelClip("someone_else", 0.3f, 1.f));
  source->SetLoop(true);
  source->Play();
  host->StartRoutine(sound->FadeOut(state, 0.5f));
  Seconds(1.0);
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.3f);
  // Even with nothing to fade, the stop request is recorded in the state.
  EXPECT_TRUE(state._requestedStop);

  // A state that was never played has been given no source, and fading it must cope with that.
  SoundPlayback never;
  host->StartRoutine(sound->FadeOut(never, 0.5f));
  EXPECT_FALSE(never._isPlaying);
}

TEST_F(SoundTest, WeightIsTenTimesTheProbabilityTruncated) {
  // The product is cut, not rounded: 0.29 gives 2.9 and so 2. Negative values give 0, and there is
  // no upper limit, as 2.5 gives 25. The 0.7 row depends on float arithmetic: 0.7f lies just below
  // 0.7, the float product rounds to 7, but a double product would stay below 7 and be cut to 6.
  const std::vector<std::pair<float, int>> cases = {{1.f, 10}, {0.7f, 7}, {0.05f, 0}, {0.29f, 2}, {0.f, 0},
                                                    {-1.f, 0}, {2.5f, 25}};
  for (const auto& [probability, weight] : cases) {
    SoundDataSO sound;
    sound._probability = probability;
    EXPECT_EQ(sound.Weight(), weight) << "probability " << probability;
  }
}

}  // namespace
}  // namespace crag::testing
