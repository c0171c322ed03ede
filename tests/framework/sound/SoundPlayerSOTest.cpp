// Playlists: the weighted pick, ordered and shuffled walks, refusals, and stops that race a new play.

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "tests/framework/sound/SoundTestKit.h"

namespace crag::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

// Plays SoundPlayerSO playlists in the scene that SoundTest builds and checks what they play,
// refuse and leave behind. Play, FadeOut and StopWithEnding hand back routines that do their work
// once host starts them, while Stop and PickWeightedSound act at once. Results are read in two
// ways: from the player's own state, sampled frame by frame in PlaysOver, or from the rendered
// mix, where each clip's constant level tells which sound is heard. Clip lengths and frame counts
// belong together: at 60 frames a second a 0.1 s clip lasts about 6 frames.
class SoundPlayerTest : public SoundTest {
 protected:
  // The index in the name gives each sound its own asset name, and the result keeps the order of
  // the levels, so tests can use it both as the playlist and as the expected order.
  std::vector<SoundDataSO*> Sounds(const std::string& prefix, const std::vector<float>& levels, float seconds) {
    std::vector<SoundDataSO*> out;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      out.push_back(SingleSound(prefix + std::to_string(i), levels[i], seconds));
    }
    return out;
  }

  // Each play the playlist starts, in order: a sound counts again when its play state takes a new generation.
  std::vector<SoundDataSO*> PlaysOver(SoundPlayerSO& player, int frames) {
    std::vector<SoundDataSO*> plays;
    // Holds the last generation counted for each sound. Comparing sounds alone would miss a
    // one-sound loop, where the current sound stays the same from play to play.
    std::map<const SoundDataSO*, std::uint32_t> seen;
    const auto note = [&] {
      SoundDataSO* current = player.currentSoundData();
      // This check comes first because the next lines dereference the current sound and its play
      // state.
      if (current == nullptr || !player.isPlaying()) return;
      const std::uint32_t generation = player.PlaybackOf(*current)->generation;
      auto [it, added] = seen.try_emplace(current, generation);
      // try_emplace leaves an existing entry alone, so a known sound still shows its old
      // generation here. In a loop over o0, o1, o2 the second o0 is found with a different
      // generation, is stored anew and counts as the fourth play.
      if (added || it->second != generation) {
        it->second = generation;
        plays.push_back(current);
      }
    };
    // A play can begin inside StartRoutine, before a frame has run, so the first sample is taken
    // ahead of the loop.
    note();
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      note();
    }
    return plays;
  }
};

// One row of the weight table. Both vectors need the same length, as they are read with the same
// index.
struct WeightCase {
  // Also the suffix of the generated test name, so it has to be unique and made of letters, digits
  // and underscores.
  std::string name;
  std::vector<float> probabilities;
  std::vector<double> shares;  // expected share of draws per sound
};

class WeightedPick : public SoundPlayerTest, public ::testing::WithParamInterface<WeightCase> {};

// Draws straight from the playlist without playing it, so no frames pass and the clip length has
// no effect.
TEST_P(WeightedPick, FollowsTheWeightsOverManyDraws) {
  const WeightCase& c = GetParam();
  std::vector<SoundDataSO*> sounds;
  for (std::size_t i = 0; i < c.probabilities.size(); ++i) {
    sounds.push_back(SingleSound(c.name + std::to_string(i), 0.5f, 0.1f, c.probabilities[i]));
  }
  SoundPlayerSO* player = Player(c.name, SoundPlayType::Single, false, sounds);
  // A fixed seed repeats the same draws on each run, so a share near the tolerance can't pass one
  // time and fail the next.
  player->SetRandomSeed(20240611);

  constexpr int kDraws = 20000;
  std::vector<int> counts(sounds.size(), 0);
  for (int i = 0; i < kDraws; ++i) {
    SoundDataSO* picked = player->PickWeightedSound();
    counts[static_cast<std::size_t>(std::find(sounds.begin(), sounds.end(), picked) - sounds.begin())]++;
  }
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    // 0.015 of 20000 draws is 300. For a share of 0.5 the standard deviation is about 0.0035, so
    // the tolerance is more than four deviations wide.
    EXPECT_NEAR(static_cast<double>(counts[i]) / kDraws, c.shares[i], 0.015) << "sound " << i;
  }
}

// Weights are tenths cut to whole numbers: "thirds" gives 5, 3 and 2 out of 10, "heavy_last" 1, 1
// and 8. In "all_zero" and "all_tiny" the weights add up to 0, and the pick is expected to fall
// back to the first sound on each draw.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeightedPick,
    ::testing::Values(WeightCase{"thirds", {0.5f, 0.3f, 0.2f}, {0.5, 0.3, 0.2}},
                      // 0.05 weighs int(0.5) = 0: drawn only as the fallback, which never comes here.
                      WeightCase{"tiny_first", {0.05f, 1.f}, {0.0, 1.0}},
                      WeightCase{"all_zero", {0.f, 0.f, 0.f}, {1.0, 0.0, 0.0}},
                      WeightCase{"all_tiny", {0.05f, 0.05f}, {1.0, 0.0}},
                      WeightCase{"heavy_last", {0.1f, 0.1f, 0.8f}, {0.1, 0.1, 0.8}}),
    [](const auto& param) { return param.param.name; });

// The two players draw in turn, so equal results also show that each has its own random sequence.
// With one shared sequence, a draw by the first would move the second along.
TEST_F(SoundPlayerTest, SameSeedDrawsTheSameSounds) {
  std::vector<SoundDataSO*> sounds = Sounds("s", {0.1f, 0.2f, 0.3f, 0.4f}, 0.1f);
  SoundPlayerSO* a = Player("a", SoundPlayType::Single, false, sounds);
  SoundPlayerSO* b = Player("b", SoundPlayType::Single, false, sounds);
  a->SetRandomSeed(7);
  b->SetRandomSeed(7);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(a->PickWeightedSound(), b->PickWeightedSound()) << "draw " << i;
}

TEST_F(SoundPlayerTest, OrderedWithLoopRepeatsTheListUntilStopped) {
  std::vector<SoundDataSO*> sounds = Sounds("o", {0.1f, 0.2f, 0.3f}, 0.1f);
  SoundPlayerSO* player = Player("ordered", SoundPlayType::AllOrdered, true, sounds);
  host->StartRoutine(player->Play(source));
  const std::vector<SoundDataSO*> plays = PlaysOver(*player, 50);
  // 50 frames hold about eight plays of 6 frames. Seven are two full passes plus the first sound
  // of a third, which proves that the list wraps more than once.
  ASSERT_GE(plays.size(), 7u);
  for (std::size_t i = 0; i < plays.size(); ++i) EXPECT_EQ(plays[i], sounds[i % 3]) << "play " << i;

  player->Stop();
  EXPECT_FALSE(player->isPlaying());
  Frames(2);
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.f);
}

// Listens to the mix instead of asking the player, so it also covers what reaches the output.
TEST_F(SoundPlayerTest, OrderedWithoutLoopPlaysTheListOnceThenIdles) {
  std::vector<SoundDataSO*> sounds = Sounds("o", {0.1f, 0.2f, 0.3f}, 0.1f);
  SoundPlayerSO* player = Player("ordered", SoundPlayType::AllOrdered, false, sounds);
  host->StartRoutine(player->Play(source));
  std::vector<float> heard = LevelsOver(40);
  // Silence between sounds and after the end would count as a value of its own, so it goes before
  // Distinct merges the runs: 0.1, 0.1, 0, 0.2, 0.2 becomes 0.1, 0.2. A second pass would show up
  // as another 0.1 after the 0.3.
  heard.erase(std::remove(heard.begin(), heard.end(), 0.f), heard.end());
  EXPECT_THAT(Distinct(heard), ElementsAre(0.1f, 0.2f, 0.3f));
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(SoundPlayerTest, ShuffleWithoutLoopPlaysEachSoundOnceThenIdles) {
  std::vector<SoundDataSO*> sounds = Sounds("sh", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 0.1f);
  SoundPlayerSO* player = Player("shuffle", SoundPlayType::AllShuffle, false, sounds);
  host->StartRoutine(player->Play(source));
  const std::vector<SoundDataSO*> plays = PlaysOver(*player, 60);
  // Accepts any order, which is why no seed is set, but still demands exactly five plays: a
  // repeated or a skipped sound fails.
  EXPECT_THAT(plays, UnorderedElementsAreArray(sounds));
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.f);
}

TEST_F(SoundPlayerTest, ShuffleWithLoopPlaysEachSoundOncePerRound) {
  std::vector<SoundDataSO*> sounds = Sounds("sh", {0.1f, 0.2f, 0.3f, 0.4f}, 0.05f);
  SoundPlayerSO* player = Player("shuffle", SoundPlayType::AllShuffle, true, sounds);
  // Seeded so that the check for differing rounds below doesn't hang on chance: four sounds have
  // just 24 orders, and unseeded rounds could repeat one.
  player->SetRandomSeed(99);
  host->StartRoutine(player->Play(source));
  const std::vector<SoundDataSO*> plays = PlaysOver(*player, 200);
  ASSERT_GE(plays.size(), 16u);
  bool someRoundDiffers = false;
  // The bound leaves out a last round that the 200 frames cut short; with 18 plays, the blocks
  // start at 0, 4, 8 and 12.
  for (std::size_t round = 0; round + 4 <= plays.size(); round += 4) {
    const std::vector<SoundDataSO*> block(plays.begin() + static_cast<std::ptrdiff_t>(round),
                                          plays.begin() + static_cast<std::ptrdiff_t>(round + 4));
    EXPECT_THAT(block, UnorderedElementsAreArray(sounds)) << "round " << round / 4;
    // The first block is compared with itself and adds nothing, so a later one has to differ.
    someRoundDiffers |= block != std::vector<SoundDataSO*>(plays.begin(), plays.begin() + 4);
  }
  EXPECT_TRUE(someRoundDiffers) << "every round came out in the same order";
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(SoundPlayerTest, SecondPlayWhilePlayingIsRefused) {
  std::vector<SoundDataSO*> sounds = Sounds("o", {0.1f, 0.2f}, 0.1f);
  SoundPlayerSO* player = Player("ordered", SoundPlayType::AllOrdered, false, sounds);
  engine::AudioSource* other = NewSource("other");
  host->StartRoutine(player->Play(source));
  Frames(3);
  // Asks for another source and for looping. Had either been taken over, the checks on the source
  // or on the playlist running out would fail.
  const engine::RoutineHandle second = host->StartRoutine(player->Play(other, SoundPlayType::AllOrdered, true));
  // No frame has run since the start, so the refused routine must end within StartRoutine itself.
  EXPECT_FALSE(world().Routines().IsRunning(second));
  EXPECT_EQ(player->audioSource(), source);
  Frames(30);
  EXPECT_FALSE(other->isPlaying());
  EXPECT_FALSE(player->isPlaying());  // the first, non-looping play ran out as before
}

// The fuel tank and the boosters stop a playlist directly and may play it again in the same frame. The stopped
// play's routine must not end the new one: the audio controller would take the source back mid-sound.
TEST_F(SoundPlayerTest, StopThenPlayInOneFrameLeavesOnlyTheNewPlay) {
  SoundDataSO* sound = SingleSound("whoosh", 0.5f, 0.5f);
  SoundPlayerSO* player = Player("single", SoundPlayType::Single, false, {sound});
  host->StartRoutine(player->Play(source));
  Frames(5);
  player->Stop();
  host->StartRoutine(player->Play(source));
  // Gives the stopped play's routine frames in which to resume next to the new one. It must then
  // leave the new play alone.
  Frames(3);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.5f);
  // Outlasts the 0.5 s clip, so the new play also has to end by itself.
  Seconds(0.6);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(SoundPlayerTest, OrderedRestartInOneFramePlaysTheListOnceFromTheTop) {
  std::vector<SoundDataSO*> sounds = Sounds("o", {0.1f, 0.2f, 0.3f}, 0.1f);
  SoundPlayerSO* player = Player("ordered", SoundPlayType::AllOrdered, false, sounds);
  host->StartRoutine(player->Play(source));
  // Stops in the middle of the list, so a restart that carried on from there would be told apart
  // from one that begins at the top.
  ASSERT_TRUE(RunUntil([&] { return player->currentSoundData() == sounds[1]; }));
  Frames(2);
  player->Stop();
  host->StartRoutine(player->Play(source));
  Frames(1);  // a play after a stop waits one frame
  // Exact order and count: a leftover walk of the stopped play would add sounds or mix them up.
  EXPECT_THAT(PlaysOver(*player, 40), ElementsAreArray(sounds));
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(SoundPlayerTest, TwoPlaylistsPlayTheSameSoundAtOnce) {
  SoundDataSO* shared = SingleSound("shared", 0.3f, 0.2f);
  SoundPlayerSO* first = Player("first", SoundPlayType::Single, false, {shared});
  SoundPlayerSO* second = Player("second", SoundPlayType::Single, false, {shared});
  engine::AudioSource* other = NewSource("other");
  host->StartRoutine(first->Play(source));
  host->StartRoutine(second->Play(other));
  Frames(2);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  // Both voices at full level add up, 0.3 + 0.3. It takes a play state per playlist, not one on
  // the shared sound.
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.6f);
  Seconds(0.5);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_FALSE(second->isPlaying());
}

TEST_F(SoundPlayerTest, StopWithEndingAndFadeOutOfAnIdlePlaylist) {
  SoundDataSO* sound = SingleSound("blip", 0.5f, 0.1f);
  SoundPlayerSO* player = Player("single", SoundPlayType::Single, false, {sound});
  host->StartRoutine(player->StopWithEnding());
  host->StartRoutine(player->Play(source));
  // Checked without running a frame, since a play that follows a real stop would wait for one.
  EXPECT_TRUE(source->isPlaying()) << "an idle StopWithEnding must not delay the next play";

  // This playlist has never been given a source, so the fade has nothing to lower and must leave
  // it idle.
  SoundPlayerSO* never = Player("never", SoundPlayType::Single, false, {sound});
  host->StartRoutine(never->FadeOut(0.5f));
  EXPECT_FALSE(never->isPlaying());
}

TEST_F(SoundPlayerTest, FadeOutKeepsThePlaylistPlayingUntilTheFadeEnds) {
  SoundDataSO* sound = SingleSound("pad", 0.5f, 0.1f);
  // Loops, so the 0.1 s clip can't end the play before the fade does.
  SoundPlayerSO* player = Player("music", SoundPlayType::Single, true, {sound});
  host->StartRoutine(player->Play(source));
  Frames(2);
  host->StartRoutine(player->FadeOut(0.5f));
  Frames(15);
  EXPECT_TRUE(player->isPlaying());
  // 15 of the fade's 30 frames have passed, so half of the 0.5 level is left. The 20 frames that
  // follow go past its end.
  EXPECT_NEAR(Listen(), 0.25f, 0.01f);
  Frames(20);
  EXPECT_FALSE(player->isPlaying());
  // The source returns to full volume after the fade, or its next sound would start silent.
  EXPECT_FLOAT_EQ(source->volume(), 1.f);
}

TEST_F(SoundPlayerTest, StopDuringAFadeThenPlayIsNotEndedByTheOldFade) {
  SoundDataSO* sound = SingleSound("pad", 0.5f, 0.1f);
  SoundPlayerSO* player = Player("music", SoundPlayType::Single, true, {sound});
  host->StartRoutine(player->Play(source));
  Frames(2);
  host->StartRoutine(player->FadeOut(1.f));
  Frames(20);
  player->Stop();
  host->StartRoutine(player->Play(source));
  // Runs well beyond the moment when the 1 s fade would have ended. The full 0.5 also shows that
  // the volume was put back: a third of the way through the fade it would be about 0.33.
  Seconds(2.0);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.5f);
}

TEST_F(SoundPlayerTest, LoadsFromJsonAndComputesTheWeightedSum) {
  const TempDir assets;
  std::filesystem::create_directories(assets.path() / "config");
  // The lambda returns nothing, as ASSERT_TRUE requires; a failed write leaves just the lambda,
  // not the test.
  const auto write = [&](const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::WriteFileAtomic(assets.path() / "config" / (name + ".json"), text));
  };
  write("a", R"({"_probability": 0.7, "_volume": 0.5})");
  write("b", R"({"_probability": 0.35})");
  // The weightedSum of 100 is there to be overruled: the sum comes from the sounds, int(7.0) +
  // int(3.5) = 10.
  write("ordered", R"({"_playType": "AllOrdered", "_audioMixer": "SfxMixer", "_loop": true,
                       "_sounds": ["a", "b"], "weightedSum": 100})");
  // The play type may also be a number, here 2 for AllShuffle.
  write("shuffled", R"({"_playType": 2, "_sounds": ["b"]})");
  // An unknown play type falls back to Single and logs one error that quotes it.
  write("broken", R"({"_playType": "Sideways", "_sounds": ["a"]})");

  const std::filesystem::path previous = engine::AssetDatabase::AssetRoot();
  engine::AssetDatabase::SetAssetRoot(assets.path());
  auto* ordered = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("ordered");
  auto* shuffled = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("shuffled");
  auto* broken = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("broken");
  // The asset root is shared by the whole process. It is restored before the first check, so a
  // failed ASSERT can't leave later tests looking in the temporary folder.
  engine::AssetDatabase::SetAssetRoot(previous);

  EXPECT_EQ(ordered->_playType, SoundPlayType::AllOrdered);
  EXPECT_TRUE(ordered->_loop);
  ASSERT_EQ(ordered->_sounds.size(), 2u);
  EXPECT_FLOAT_EQ(ordered->_sounds[0]->_volume, 0.5f);
  EXPECT_EQ(ordered->weightedSum, 7 + 3);
  EXPECT_EQ(ordered->audioMixer(), engine::AudioMixer::Load("SfxMixer"));
  EXPECT_EQ(shuffled->_playType, SoundPlayType::AllShuffle);
  EXPECT_EQ(shuffled->_sounds[0], ordered->_sounds[1]) << "a sound asset is shared, not loaded twice";
  EXPECT_EQ(broken->_playType, SoundPlayType::Single);
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "Sideways"), 1);
}

}  // namespace
}  // namespace crag::testing
