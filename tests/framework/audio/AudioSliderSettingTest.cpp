// Volume sliders: the slider/decibel mapping, the stored level across a relaunch, mute and unmute.

#include <string>

#include <gmock/gmock.h>

#include "engine/ui/Slider.h"
#include "framework/audio/AudioSliderSetting.h"
#include "framework/audio/SoundSettings.h"
#include "framework/saveload/SaveLoadController.h"
#include "tests/framework/audio/AudioControllerFixture.h"

namespace crag::testing {
namespace {

constexpr std::string_view kMusicKey = AudioController::MusicAudioMixerVolume;

class AudioSliderTest : public AudioControllerTest {
 protected:
  // A settings-screen slider bound to the music mixer; Start runs with the next frame.
  AudioSliderSetting* MusicSlider(float shownValue = 0.5f) {
    engine::GameObject* go = world().CreateGameObject("MusicSlider");
    go->SetActive(false);
    slider = go->AddComponent<engine::Slider>();
    slider->SetValueWithoutNotify(shownValue);
    auto* setting = go->AddComponent<AudioSliderSetting>();
    setting->_slider = slider;
    setting->_mixer = musicMixer;
    setting->_key = std::string(kMusicKey);
    go->SetActive(true);
    return setting;
  }
  [[nodiscard]] float MusicMixerLevel() const {
    float level = 1234.f;
    EXPECT_TRUE(musicMixer->GetFloat("Volume", level));
    return level;
  }

  engine::Slider* slider = nullptr;
};

struct MoveCase {
  float slider;
  float stored;  // dB
};

class SliderMove : public AudioSliderTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SliderMove, StoresAndAppliesTheLevel) {
  AudioSliderSetting* setting = MusicSlider();
  Frames(1);
  slider->SetValue(GetParam().slider);
  EXPECT_FLOAT_EQ(SaveLoadController::GetFloat(kMusicKey, 99.f), GetParam().stored);
  EXPECT_FLOAT_EQ(MusicMixerLevel(), GetParam().stored);
  (void)setting;
}

INSTANTIATE_TEST_SUITE_P(Mapping, SliderMove,
                         ::testing::Values(MoveCase{1.f, 0.f}, MoveCase{0.6f, -12.f}, MoveCase{0.2f, -24.f},
                                           MoveCase{0.1f, -27.f},    // the cut is strictly below -27
                                           MoveCase{0.05f, -80.f},   // -28.5 dB is silence
                                           MoveCase{0.f, -80.f}));

struct ShowCase {
  std::string name;
  bool stored;
  float level;   // dB
  float shown;   // slider value after start
  float mixer;   // dB after start
  float restored;  // dB in the store after start
};

class SliderShow : public AudioSliderTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(SliderShow, ShowsTheStoredLevelOnStart) {
  const ShowCase& c = GetParam();
  if (c.stored) SaveLoadController::SetFloat(kMusicKey, c.level);
  MusicSlider();
  Frames(1);
  EXPECT_NEAR(slider->value(), c.shown, 1e-6f);
  EXPECT_NEAR(MusicMixerLevel(), c.mixer, 1e-4f);
  // Showing it fired the slider's callback, which stored the level again by the slider's own rule.
  EXPECT_NEAR(SaveLoadController::GetFloat(kMusicKey, 99.f), c.restored, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Mapping, SliderShow,
                         ::testing::Values(ShowCase{"silence", true, -80.f, 0.f, -80.f, -80.f},
                                           // Below the cut: shown as 1/30, and the callback stores silence.
                                           ShowCase{"minus29", true, -29.f, 1.f / 30.f, -29.f, -80.f},
                                           ShowCase{"full", true, 0.f, 1.f, 0.f, 0.f},
                                           ShowCase{"nothing_stored", false, 0.f, 1.f, 0.f, 0.f}),
                         [](const auto& param) { return param.param.name; });

TEST_F(AudioSliderTest, SliderAtZeroSilencesTheGroupAndSurvivesANewProcess) {
  SoundPlayerSO* menu = Music("menu", 0.5f);
  controller->PlayMusic(menu, 1.f);
  MusicSlider();
  Frames(2);
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.5f);

  slider->SetValue(0.f);
  Frames(1);
  EXPECT_FLOAT_EQ(MusicMixerLevel(), -80.f);
  EXPECT_FLOAT_EQ(Listen(), 0.f);

  Relaunch();
  // The controller applies the stored level as it starts, before any slider is shown.
  EXPECT_FLOAT_EQ(MusicMixerLevel(), -80.f);
  menu = Music("menu", 0.5f);
  controller->PlayMusic(menu, 1.f);
  Frames(2);
  EXPECT_TRUE(menu->isPlaying());
  EXPECT_FLOAT_EQ(Listen(), 0.f);

  MusicSlider(1.f);
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.f);
  slider->SetValue(1.f);
  Frames(1);
  EXPECT_FLOAT_EQ(Rounded(Listen()), 0.5f);
}

TEST_F(AudioSliderTest, UnmuteRestoresTheStoredLevelNotTheOneBeforeMuting) {
  AudioSliderSetting* setting = MusicSlider();
  Frames(1);
  slider->SetValue(0.5f);  // -15 dB, stored
  musicMixer->SetFloat("Volume", -3.f);  // changed by someone else, not stored
  setting->MuteMixer();
  EXPECT_FLOAT_EQ(MusicMixerLevel(), -80.f);
  EXPECT_FLOAT_EQ(SaveLoadController::GetFloat(kMusicKey, 99.f), -15.f);
  setting->UnmuteMixer();
  EXPECT_FLOAT_EQ(MusicMixerLevel(), -15.f);
}

TEST_F(AudioSliderTest, SoundSettingsMuteAndUnmuteEachMixer) {
  AudioSliderSetting* music = MusicSlider();
  engine::GameObject* go = world().CreateGameObject("SfxSetting");
  auto* sfx = go->AddComponent<AudioSliderSetting>();
  sfx->_mixer = mixer;
  sfx->_key = std::string(AudioController::SfxAudioMixerVolume);
  auto* settings = world().CreateGameObject("SoundSettings")->AddComponent<SoundSettings>();
  settings->_musicMixer = music;
  settings->_sfxMixer = sfx;  // no master slider in this scene
  Frames(1);
  SaveLoadController::SetFloat(AudioController::SfxAudioMixerVolume, -6.f);

  const auto sfxLevel = [&] {
    float level = 0.f;
    EXPECT_TRUE(mixer->GetFloat("Volume", level));
    return level;
  };
  settings->MuteAll();
  EXPECT_FLOAT_EQ(MusicMixerLevel(), -80.f);
  EXPECT_FLOAT_EQ(sfxLevel(), -80.f);
  settings->UnmuteSfxVolume();
  EXPECT_FLOAT_EQ(MusicMixerLevel(), -80.f);
  EXPECT_FLOAT_EQ(sfxLevel(), -6.f);
  settings->UnmuteAll();
  EXPECT_FLOAT_EQ(MusicMixerLevel(), 0.f);
}

}  // namespace
}  // namespace crag::testing
