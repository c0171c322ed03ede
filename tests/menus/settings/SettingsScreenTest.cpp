// The settings screen in the real game: the sliders store their levels and drive the mixers, the quality tiers go
// through the quality controller, the studio's pages open in the browser, and each visit, from the garage or from
// the pause menu, sends one "settings" report and resumes the game on the way out.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/menuscreens/MenuScreenTemplates.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/audio/AudioController.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "menus/settings/SettingsScreenController.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/quality/CustomQualityController.h"
#include "tests/menus/run/RunScreensFixture.h"

namespace crag {
namespace {

// Adds a recording page opener and a count of the hub's resume events to the run fixture. The base
// SetUp has to run first, because it loads the game and sets `hub`.
class SettingsScreenTest : public testing::RunScreensFixture {
 protected:
  void SetUp() override {
    RunScreensFixture::SetUp();
    // Stands in for the browser: the address is kept in `opened` and true reports success. The
    // lambda holds `this` and the opener is static, so TearDown has to put the former one back
    // before the fixture goes.
    previousOpener = engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    resumes = hub->OnGameResume.Subscribe([this] { ++resumed; });
  }
  void TearDown() override {
    // Released first, so a resume raised during the base teardown no longer reaches the counter.
    resumes.reset();
    RunScreensFixture::TearDown();
    engine::Application::SetUrlOpener(previousOpener);
    engine::QualitySettings::Reset();
  }
  // The garage's settings button.
  SettingsScreenController* OpenFromGarage() {
    // Loads the screen directly instead of tapping a garage button. The wait lets it finish
    // opening, and a null screen is passed on for the caller to assert.
    NorvaneScreen* screen =
        ScreenManager::Instance()->LoadScreen(MenuScreens::Template(MenuScreens::Settings), true, false, 0.f);
    Seconds(0.6);
    return screen ? screen->GetComponent<SettingsScreenController>() : nullptr;
  }
  // Null both when no object has the name and when the object has no slider.
  [[nodiscard]] engine::Slider* SliderNamed(const char* name) {
    engine::GameObject* found = world().Find(name);
    return found ? found->GetComponent<engine::Slider>() : nullptr;
  }
  [[nodiscard]] static float MixerVolume(const char* mixer) {
    // 99 lies far outside the expected levels of -80 to 0, so a value that was never filled in
    // cannot pass for a real one.
    float value = 99.f;
    EXPECT_TRUE(engine::AudioMixer::Load(mixer)->GetFloat(AudioController::VolumeParameter, value));
    return value;
  }
  // The pointers lead into the logger's own list and may go stale when it gets another report, so
  // call this again after each visit.
  [[nodiscard]] static std::vector<const AnalyticsLogger::Report*> SettingsReports() {
    std::vector<const AnalyticsLogger::Report*> reports;
    for (const auto& report : AnalyticsLogger::Instance()->RecentReports()) {
      if (report.name == "settings") reports.push_back(&report);
    }
    return reports;
  }

  engine::Subscription resumes;
  int resumed = 0;
  std::vector<std::string> opened;
  engine::Application::UrlOpener previousOpener;
};

TEST_F(SettingsScreenTest, TheSlidersStoreTheirLevelsAndDriveTheMixers) {
  ASSERT_NE(OpenFromGarage(), nullptr);
  engine::Slider* sound = SliderNamed("SoundSlider");
  engine::Slider* music = SliderNamed("MusicSlider");
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(music, nullptr);
  EXPECT_FLOAT_EQ(sound->value(), 1.f) << "nothing stored: full volume";
  struct Case {
    float sound, music;
    float soundDb, musicDb;
  };
  // The level is 30 * (slider - 1) dB: 0.5 gives -15, 0.2 gives -24 and 0.8 gives -6. Close to the
  // bottom the rule gives way to -80: 0.05 would come to -28.5 but is expected to be silent, just
  // like 0.
  for (const Case& c : {Case{0.5f, 0.f, -15.f, -80.f}, Case{0.2f, 0.8f, -24.f, -6.f}, Case{0.05f, 1.f, -80.f, 0.f}}) {
    SCOPED_TRACE(c.sound);
    sound->SetValue(c.sound);
    music->SetValue(c.music);
    Frames(1);
    EXPECT_NEAR(MixerVolume("SfxMixer"), c.soundDb, 1e-3f);
    EXPECT_NEAR(MixerVolume("MusicMixer"), c.musicDb, 1e-3f);
    // The store holds decibels, not slider positions, so it has to match the mixer's value.
    EXPECT_NEAR(SaveLoadController::GetFloat(AudioController::SfxAudioMixerVolume, 99.f), c.soundDb, 1e-3f);
    EXPECT_NEAR(SaveLoadController::GetFloat(AudioController::MusicAudioMixerVolume, 99.f), c.musicDb, 1e-3f);
  }
}

TEST_F(SettingsScreenTest, EachVisitFromEitherMenuReportsOnceAndResumesTheGame) {
  // From the garage: the sound turned down.
  ASSERT_NE(OpenFromGarage(), nullptr);
  SliderNamed("SoundSlider")->SetValue(0.5f);
  Seconds(1.0);
  // Fetched while the screen is up, so the second press can go straight to onClick even when a tap
  // by name would no longer find the button.
  engine::Button* close = world().Find("SettingsCloseButton")->GetComponent<engine::Button>();
  ASSERT_TRUE(Tap("SettingsCloseButton"));
  close->onClick.Invoke();  // a second tap while it goes
  Seconds(0.6);
  EXPECT_FALSE(OnScreen("SettingsCloseButton"));
  EXPECT_EQ(resumed, 1) << "closing resumes the game from the garage too, once";
  ASSERT_EQ(SettingsReports().size(), 1U);
  const auto& garage = SettingsReports().back()->parameters;
  EXPECT_EQ(garage["is_in_main_menu"], 1);
  EXPECT_FLOAT_EQ(garage["previous_sound_volume"].get<float>(), 1.f);
  EXPECT_FLOAT_EQ(garage["new_sound_volume"].get<float>(), 0.5f);
  // The music slider was not touched, so its level before and after must agree, whatever it is.
  EXPECT_FLOAT_EQ(garage["previous_music_volume"].get<float>(), garage["new_music_volume"].get<float>());
  EXPECT_EQ(garage["quality_level"], engine::QualitySettings::current().name);
  // 0.6 s of opening and the 1.0 s wait make 1.6 s before the tap. The upper bound of 2.0 lies
  // below 2.2, so the whole 0.6 s wait after the tap must not be counted.
  EXPECT_GE(garage["time_spent"].get<float>(), 1.6f) << "open, a second, then its outro";
  EXPECT_LE(garage["time_spent"].get<float>(), 2.0f);

  // From the pause menu over a run: nothing touched.
  ASSERT_TRUE(Tap("PlayButton"));
  Seconds(2.0);
  ASSERT_TRUE(hub->IsRunActive());
  ASSERT_TRUE(Tap("PauseButton"));
  Seconds(0.5);
  ASSERT_TRUE(Tap("PauseSettingsButton"));
  Seconds(0.6);
  EXPECT_TRUE(OnScreen("SettingsCloseButton"));
  // The settings take the pause menu's place on screen while they are open.
  EXPECT_FALSE(OnScreen("ResumeButton"));
  EXPECT_FLOAT_EQ(GameTime::TimeScale(), 0.f) << "the run stays paused under the settings";
  // Starting and pausing the run could have raised resumes of their own, so only the change from
  // here on is checked.
  const int resumedBefore = resumed;
  ASSERT_TRUE(Tap("SettingsCloseButton"));
  Seconds(0.6);
  // Closing goes straight back to the running game and not to the pause menu.
  EXPECT_FLOAT_EQ(GameTime::TimeScale(), 1.f);
  EXPECT_EQ(resumed, resumedBefore + 1);
  EXPECT_TRUE(hub->IsRunActive());
  ASSERT_EQ(SettingsReports().size(), 2U);
  const auto& pause = SettingsReports().back()->parameters;
  EXPECT_EQ(pause["is_in_main_menu"], 0);
  // The first visit left the sound at 0.5, so this one must start from that level and not from
  // full volume.
  EXPECT_FLOAT_EQ(pause["previous_sound_volume"].get<float>(), 0.5f);
  EXPECT_FLOAT_EQ(pause["new_sound_volume"].get<float>(), 0.5f);
}

TEST_F(SettingsScreenTest, ATierGoesThroughTheQualityControllerOnceAndShowsActive) {
  SettingsScreenController* settings = OpenFromGarage();
  ASSERT_NE(settings, nullptr);
  const int count = engine::QualitySettings::levelCount();
  for (const int level : {settings->LowQualityLevel(), settings->MediumQualityLevel(), settings->HighQualityLevel()}) {
    EXPECT_GE(level, 0);
    EXPECT_LT(level, count);
  }
  int changes = 0;
  // Subscribed once the screen is open, so only the presses below are counted.
  engine::Subscription changed = CustomQualityController::Instance()->OnQualityChanged.Subscribe([&] { ++changes; });
  struct Step {
    const char* button;
    QualityTier tier;
  };
  // Away from the engine's level first, so every press but the repeat changes something.
  const bool atHigh = engine::QualitySettings::GetQualityLevel() == settings->HighQualityLevel();
  // The second step relies on low and high being different levels; if they were the same, it would
  // change nothing and the expected count would be wrong.
  const std::vector<Step> steps = atHigh ? std::vector<Step>{{"LowQualityButton", QualityTier::Low},
                                                             {"HighQualityButton", QualityTier::High}}
                                         : std::vector<Step>{{"HighQualityButton", QualityTier::High},
                                                             {"LowQualityButton", QualityTier::Low}};
  int expected = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    for (int press = 0; press < 2; ++press) ASSERT_TRUE(Tap(step.button));  // the second press does nothing
    ++expected;
    // The steps hold only Low and High, so whatever is not Low is High.
    const int level = step.tier == QualityTier::Low ? settings->LowQualityLevel() : settings->HighQualityLevel();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), level);
    EXPECT_EQ(SaveLoadController::GetInt("quality_option", -1), level);
    EXPECT_EQ(changes, expected);
    EXPECT_TRUE(settings->IsTierShownActive(step.tier));
    EXPECT_FALSE(settings->IsTierShownActive(QualityTier::Medium));
  }
}

TEST_F(SettingsScreenTest, ThePageButtonsOpenOnlyWebAddresses) {
  SettingsScreenController* settings = OpenFromGarage();
  ASSERT_NE(settings, nullptr);
  for (const char* button : {"InstagramButton", "YoutubeButton", "TiktokButton", "PrivacyPolicyButton"}) {
    ASSERT_TRUE(Tap(button)) << button;
  }
  ASSERT_EQ(opened.size(), 4U);
  for (const std::string& url : opened) EXPECT_TRUE(url.starts_with("https://")) << url;
  // The address is changed while the screen is already open, so the button has to read it at the
  // tap. The tap itself still lands; only the opener is not called, and the count stays at 4.
  settings->privacyPolicyUrl = "file:///etc/passwd";
  ASSERT_TRUE(Tap("PrivacyPolicyButton"));
  EXPECT_EQ(opened.size(), 4U) << "a page address that is not the web's is refused";
}

}  // namespace
}  // namespace crag
