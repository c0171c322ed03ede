// The audio controller: music switches with a fade, effects on pooled sources, stored mixer levels.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/audio/AudioBehaviourPlayer.h"
#include "framework/saveload/SaveLoadController.h"
#include "tests/framework/audio/AudioControllerFixture.h"

namespace crag::testing {
namespace {

TEST_F(AudioControllerTest, MusicCrossFadesIntoTheNextTrack) {
  SoundPlayerSO* menu = Music("menu", 0.5f);
  SoundPlayerSO* run = Music("run", 0.3f);
  controller->PlayMusic(menu, 1.f);
  Frames(10);
  // With no music before it, the first track starts at full level, and the fade time has no effect
  // on it.
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.5f);

  controller->PlayMusic(run, 1.f);
  EXPECT_TRUE(controller->isStoppingMusic());
  // At 60 frames a second this is half of the 1 s fade, so the 0.5 track is heard at 0.25. The
  // next track starts after the fade and does not overlap it.
  Frames(30);
  EXPECT_NEAR(Listen(), 0.25f, 0.01f);  // half way down, the next track not yet in
  EXPECT_FALSE(run->isPlaying());

  // 62 frames in all, two more than the fade takes.
  Frames(32);
  EXPECT_FALSE(controller->isStoppingMusic());
  EXPECT_FALSE(menu->isPlaying());
  EXPECT_TRUE(run->isPlaying());
  EXPECT_EQ(controller->currentMusic(), run);
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.3f);
  // Both tracks share one music source, so the volume that the fade lowered must be back at 1 for
  // the new one to be heard at its own level.
  EXPECT_FLOAT_EQ(musicSource()->volume(), 1.f);
}

TEST_F(AudioControllerTest, TheLatestRequestDuringACrossFadeWins) {
  SoundPlayerSO* menu = Music("menu", 0.5f);
  SoundPlayerSO* run = Music("run", 0.3f);
  SoundPlayerSO* garage = Music("garage", 0.2f);
  controller->PlayMusic(menu, 1.f);
  Frames(5);
  controller->PlayMusic(run, 1.f);
  Frames(10);
  // Replaces the track that was waiting for the fade to end. Run has not started by now and must
  // not start later.
  controller->PlayMusic(garage, 1.f);
  Seconds(1.2);
  EXPECT_FALSE(run->isPlaying());
  EXPECT_TRUE(garage->isPlaying());
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.2f);
}

TEST_F(AudioControllerTest, PlayMusicWithTheSameTrackStopsAndRestartsIt) {
  SoundPlayerSO* menu = Music("menu", 0.5f);
  controller->PlayMusic(menu, 0.5f);
  Frames(5);
  // The same track is not ignored: it fades out in full and then starts from the beginning.
  controller->PlayMusic(menu, 0.5f);
  // 15 frames are 0.25 s, half of the 0.5 s fade, so 0.5 has dropped to 0.25.
  Frames(15);
  EXPECT_NEAR(Listen(), 0.25f, 0.01f);
  Seconds(0.5);
  EXPECT_TRUE(menu->isPlaying());
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.5f);
}

TEST_F(AudioControllerTest, ACrossFadeWithoutFadeTimeSwitchesAtOnce) {
  SoundPlayerSO* menu = Music("menu", 0.5f);
  SoundPlayerSO* run = Music("run", 0.3f);
  controller->PlayMusic(menu, 0.f);
  Frames(3);
  controller->PlayMusic(run, 0.f);
  // No frame has run since the call, so the switch must have happened inside PlayMusic itself.
  EXPECT_FALSE(controller->isStoppingMusic());
  EXPECT_TRUE(run->isPlaying());
  Frames(2);
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.3f);
}

TEST_F(AudioControllerTest, StopMusicWhileAFadeRunsChangesNothing) {
  SoundPlayerSO* menu = Music("menu", 0.5f);
  SoundPlayerSO* run = Music("run", 0.3f);
  controller->PlayMusic(menu, 1.f);
  Frames(5);
  controller->PlayMusic(run, 1.f);
  Frames(20);
  // A stop of 0.1 s would be over after 6 frames. 10 frames later the first fade is at frame 30 of
  // 60 and must still be running.
  controller->StopMusic(0.1f);
  Frames(10);
  EXPECT_TRUE(controller->isStoppingMusic()) << "the shorter stop must not cut the running fade";
  Seconds(1.0);
  // The ignored stop does not cancel the waiting track either.
  EXPECT_TRUE(run->isPlaying());
}

// A plain StopMusic fade used to swallow a track requested while it ran: silence until the next request.
TEST_F(AudioControllerTest, TrackRequestedDuringAStopStartsWhenTheStopEnds) {
  SoundPlayerSO* menu = Music("menu", 0.5f);
  SoundPlayerSO* run = Music("run", 0.3f);
  controller->PlayMusic(menu, 1.f);
  Frames(5);
  controller->StopMusic(0.5f);
  Frames(10);
  // 10 of the 30 frames of the stop have passed. The request waits for the rest, which the 0.6 s
  // below more than covers.
  controller->PlayMusic(run, 1.f);
  EXPECT_FALSE(run->isPlaying());
  Seconds(0.6);
  EXPECT_FALSE(menu->isPlaying());
  EXPECT_TRUE(run->isPlaying());
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.3f);
}

TEST_F(AudioControllerTest, StopMusicImmediateDuringACrossFadeSilencesEverything) {
  SoundPlayerSO* menu = Music("menu", 0.5f);
  SoundPlayerSO* run = Music("run", 0.3f);
  controller->PlayMusic(menu, 1.f);
  Frames(5);
  controller->PlayMusic(run, 1.f);
  Frames(20);
  // Ends the fade within the call and also drops the track that was waiting for it.
  controller->StopMusicImmediate();
  EXPECT_FALSE(controller->isStoppingMusic());
  EXPECT_FALSE(menu->isPlaying());
  EXPECT_FLOAT_EQ(musicSource()->volume(), 1.f) << "the cut fade puts the volume back";
  // Longer than the whole fade, so a track that was still waiting would have started by now.
  Seconds(1.5);
  EXPECT_FALSE(run->isPlaying());
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.f);

  controller->PlayMusic(run, 1.f);  // and music starts again on request
  Frames(2);
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.3f);
}

TEST_F(AudioControllerTest, EffectPoolGrowsToItsLimitAndReuses) {
  // Must be larger than AudioSourcePool::kMaxSize for the checks on surplus sources to mean
  // anything. The level of 0.01 for each effect keeps the sum at 0.25.
  constexpr int kBurst = 25;
  std::vector<SoundPlayerSO*> effects;
  for (int i = 0; i < kBurst; ++i) effects.push_back(Effect("fx" + std::to_string(i), 0.01f, 0.1f));

  for (SoundPlayerSO* effect : effects) controller->PlaySfx(effect);
  Frames(1);
  EXPECT_EQ(controller->sfxSourcePool().CountActive(), kBurst);
  EXPECT_EQ(controller->activeSfxPlayersCount(), kBurst);
  EXPECT_NEAR(Listen(), kBurst * 0.01f, 0.005f);

  // The effects last 0.1 s, so they have ended and their sources have been given back.
  Seconds(0.3);
  const AudioSourcePool& pool = controller->sfxSourcePool();
  EXPECT_EQ(controller->activeSfxPlayersCount(), 0);
  EXPECT_EQ(pool.CountInactive(), AudioSourcePool::kMaxSize);
  Frames(1);  // the sources past the limit are destroyed at the end of that frame
  EXPECT_EQ(pool.CountAll(), AudioSourcePool::kMaxSize);
  EXPECT_EQ(world().FindObjectOfType<engine::AudioSource>() != nullptr, true);

  const int made = pool.CountCreated();
  for (SoundPlayerSO* effect : effects) controller->PlaySfx(effect);
  // The second burst takes the kMaxSize idle sources first and creates just the remainder. The
  // limit therefore caps how many are kept, not how many may play at once.
  EXPECT_EQ(pool.CountCreated() - made, kBurst - AudioSourcePool::kMaxSize);
  Seconds(0.3);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(AudioControllerTest, SameEffectTwiceInOneFrameRestartsOnItsSource) {
  SoundPlayerSO* coin = Effect("coin", 0.4f, 0.3f);
  controller->PlaySfx(coin);
  // Kept to compare with the source after the second call; no frame runs between the two.
  engine::AudioSource* first = controller->LentSource(coin);
  controller->PlaySfx(coin);
  EXPECT_EQ(controller->LentSource(coin), first);
  EXPECT_EQ(controller->sfxSourcePool().CountAll(), 1);
  Frames(2);
  EXPECT_TRUE(coin->isPlaying());
  // Two copies sounding together would be heard at 0.8.
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.4f);
}

// The fuel tank stops its warning player directly and may start it again in the same frame. The source it holds
// must be reused and, once the sound ends, given back exactly once.
TEST_F(AudioControllerTest, AnEffectStoppedFromOutsideAndReplayedKeepsOneSource) {
  SoundPlayerSO* warning = Effect("warning", 0.4f, 0.2f);
  controller->PlaySfx(warning);
  Frames(3);
  engine::AudioSource* held = controller->LentSource(warning);
  // The stop goes to the player and not through the controller, which still has the source on loan
  // when the replay follows in the same frame.
  warning->Stop();
  controller->PlaySfx(warning);
  EXPECT_EQ(controller->LentSource(warning), held);
  EXPECT_EQ(controller->sfxSourcePool().CountAll(), 1);
  Frames(2);
  EXPECT_TRUE(warning->isPlaying());

  ASSERT_TRUE(RunUntil([&] { return !warning->isPlaying(); }));
  // Given back in the late phase of the frame in which it ended.
  EXPECT_EQ(controller->LentSource(warning), nullptr);
  EXPECT_EQ(controller->sfxSourcePool().CountInactive(), 1);
  // A second return of the source would show up in these frames, as a higher idle count or as a
  // logged error.
  Frames(5);
  EXPECT_EQ(controller->sfxSourcePool().CountInactive(), 1);
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "twice"), 0);
}

TEST_F(AudioControllerTest, ALoopingEffectWhoseSourceIsDestroyedCanPlayAgain) {
  SoundPlayerSO* ambience = Player("ambience", SoundPlayType::Single, true, {SingleSound("wind", 0.2f, 0.3f)}, mixer);
  controller->PlaySfx(ambience);
  Frames(2);
  // A looping effect does not end by itself, so losing its source is what has to end it here. The
  // controller must then drop the loan, or the replay below would get a dead source.
  world().Destroy(controller->LentSource(ambience)->gameObject());
  Frames(2);
  EXPECT_FALSE(ambience->isPlaying());
  EXPECT_EQ(controller->activeSfxPlayersCount(), 0);

  controller->PlaySfx(ambience);
  Frames(2);
  EXPECT_TRUE(ambience->isPlaying());
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.2f);
}

TEST_F(AudioControllerTest, AnEffectPlayingAsMusicIsNotTakenOver) {
  SoundPlayerSO* menu = Music("menu", 0.5f);
  controller->PlayMusic(menu, 1.f);
  Frames(2);
  // The player already sounds on the music source. The controller refuses it with a warning rather
  // than moving it to a pooled source, so the music goes on undisturbed.
  controller->PlaySfx(menu);
  EXPECT_EQ(controller->LentSource(menu), nullptr);
  EXPECT_EQ(menu->audioSource(), musicSource());
  Frames(5);
  // The music object must not be switched off as if it were a pooled source.
  EXPECT_TRUE(musicSource()->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.5f);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "outside the effect pool"), 1);
}

TEST_F(AudioControllerTest, MixersTakeTheStoredLevelsWhenEnabled) {
  struct Case {
    bool stored;
    float music, sfx;
  };
  // With nothing stored both mixers go to 0; otherwise they take the stored values. DeleteAll at
  // the start of each pass keeps earlier levels out of it.
  for (const Case c : {Case{false, 0.f, 0.f}, Case{true, -80.f, -12.f}}) {
    SaveLoadController::DeleteAll();
    if (c.stored) {
      SaveLoadController::SetFloat(AudioController::MusicAudioMixerVolume, c.music);
      SaveLoadController::SetFloat(AudioController::SfxAudioMixerVolume, c.sfx);
    }
    // 7 is expected in neither case, so a mixer that the controller did not touch fails the check.
    musicMixer->SetFloat("Volume", 7.f);
    mixer->SetFloat("Volume", 7.f);
    // The levels are applied when the controller is enabled, so it is switched off and on again
    // after the new values are stored.
    controller->gameObject()->SetActive(false);
    controller->gameObject()->SetActive(true);
    float music = 1.f, sfx = 1.f;
    ASSERT_TRUE(musicMixer->GetFloat("Volume", music));
    ASSERT_TRUE(mixer->GetFloat("Volume", sfx));
    EXPECT_FLOAT_EQ(music, c.music) << "stored " << c.stored;
    EXPECT_FLOAT_EQ(sfx, c.sfx) << "stored " << c.stored;
  }
}

TEST_F(AudioControllerTest, DisablingTheControllerLeavesThePlayersIdle) {
  SoundPlayerSO* menu = Music("menu", 0.5f);
  SoundPlayerSO* coin = Effect("coin", 0.4f, 1.f);
  controller->PlayMusic(menu, 1.f);
  controller->PlaySfx(coin);
  Frames(3);
  // The players are assets and outlive the controller. The coin lasts 1 s and would still be
  // sounding after these few frames if nobody stopped it.
  world().Destroy(controller->gameObject());
  Frames(1);
  EXPECT_FALSE(menu->isPlaying());
  EXPECT_FALSE(coin->isPlaying());

  // The next scene's controller plays the same assets at once.
  controller = MakeController();
  // The new controller must have taken the place of the destroyed one as the instance.
  EXPECT_EQ(AudioController::Instance(), controller);
  controller->PlaySfx(coin);
  Frames(2);
  EXPECT_TRUE(coin->isPlaying());
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.4f);
}

TEST_F(AudioControllerTest, BehaviourPlayerPlaysOnEnableAndAStopCutShortLeavesItIdle) {
  SoundDataSO* ring = PartsSound("ring", 0.f, 0.4f, 0.6f, 0.5f);
  SoundPlayerSO* player = Player("ring", SoundPlayType::Single, true, {ring}, mixer);
  engine::GameObject* go = world().CreateGameObject("button");
  // Kept inactive until the fields are set, because the player starts as soon as the object is
  // enabled.
  go->SetActive(false);
  auto* behaviour = go->AddComponent<AudioBehaviourPlayer>();
  behaviour->_soundPlayer = player;
  behaviour->_playDuringOnEnable = true;
  go->SetActive(true);
  Frames(3);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.4f);

  // A normal stop lets the sound play its ending, so the level changes from 0.4 to 0.6 and the
  // player still counts as playing.
  behaviour->StopSound();
  Frames(3);
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.6f);  // the ending
  EXPECT_TRUE(player->isPlaying());
  // Disabling cuts the ending off within the call, as no frame runs before the check.
  go->SetActive(false);
  EXPECT_FALSE(player->isPlaying());
  // Gives the controller time to take back the source of the player that was cut off.
  Frames(2);
  EXPECT_EQ(controller->activeSfxPlayersCount(), 0);
}

}  // namespace
}  // namespace crag::testing
