/*
 * Drives a garage screen through showings and hidings by switching its object on and off, then
 * stepping frames or seconds. The fixture builds the services around it and hands it four tabs,
 * and the tests read the outcome from the hub's run counter, the resource balances, the saved
 * values, the log and the screens the manager shows. Saved counts and remote values have to be set
 * before the garage is shown, since tab locks and button states are expected right after it wakes.
 * Much of the rest is timed, so many checks come in pairs, one just before a delay ends and one
 * just after.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/RemoteConfigService.h"
#include "engine/ui/Button.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenConfigsSO.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/CragController.h"
#include "game/levels/GameProgressController.h"
#include "game/levels/TutorialConfigSO.h"
#include "menus/garage/GarageScreenController.h"
#include "tests/framework/audio/AudioControllerFixture.h"

namespace crag {
namespace {

using Remote = std::map<std::string, std::string>;

// The garage over four tab screens, with the hub, the screen manager, the audio controller, the resource manager
// and a progress table that lists the booster tab ("Boosters"), so that tab starts locked. The tab buttons carry
// state machines; the unlock notice and the curtain are plain screens.
class GarageScreenControllerTest : public testing::AudioControllerTest {
 protected:
  // The screen manager and the progress controller are added to inactive objects, which are
  // switched on only after their config is assigned, so that they wake with it in place.
  GarageScreenControllerTest() {
    engine::GameObject* hubObject = world().CreateGameObject("CragController");
    hub = hubObject->AddComponent<CragController>();
    engine::GameObject* managerObject = world().CreateGameObject("ScreenManager");
    managerObject->SetActive(false);
    screens = managerObject->AddComponent<ScreenManager>();
    screens->_screenConfig = engine::AssetDatabase::AddConfig("garage_test_screens", std::make_unique<ScreenConfigsSO>());
    managerObject->SetActive(true);
    resources = world().CreateGameObject("Resources")->AddComponent<NorvaneResourceManager>();

    auto table = std::make_unique<ProgressSO>();
    ProgressVO boosters;
    boosters.progressName = "Boosters";
    table->progressData.push_back(boosters);
    engine::GameObject* progressObject = world().CreateGameObject("Progress");
    progressObject->SetActive(false);
    auto* progress = progressObject->AddComponent<GameProgressController>();
    progress->progressConfig = engine::AssetDatabase::AddConfig("garage_test_progress", std::move(table));
    progressObject->SetActive(true);

    tutorial = engine::AssetDatabase::AddConfig("garage_test_tutorial", std::make_unique<TutorialConfigSO>());
    // These three flags make the tutorial ready to start by itself. The saved "tutorial_finished"
    // set at the end of the constructor holds it back, so only tests that clear that value get a
    // run they did not ask for.
    tutorial->ignoreRemoteConfig = true;
    tutorial->enableTutorialLevel = true;
    tutorial->skipGarageScreen = true;
    music = Player("garage_music", SoundPlayType::Single, true, {SingleSound("garage_tune", 0.5f, 2.f)});
    starts = hub->OnGameStart.Subscribe([this] { ++runStarts; });
    SetRemote({});
    SaveLoadController::SetBool("tutorial_finished", true);
  }

  static void SetRemote(Remote values) {
    // What every test reads, unless it says otherwise.
    const Remote defaults = {{"Daily_Reward_Start_Session", "2"},      {"Booster_Unlock_Progress", "5"},
                             {"Upgrade_Unlock_Progress", "2"},         {"Booster_Gift_Play_Counts", "[\"5\"]"},
                             {"Show_Rate_Us_Sessions", "[\"3\", \"8\"]"}};
    // A map insert skips keys that are already present, so the caller's values win: with
    // {"Booster_Unlock_Progress", "3"} passed in, the default "5" is dropped and the other
    // defaults are still added.
    values.insert(defaults.begin(), defaults.end());
    (void)engine::RemoteConfigService::DefaultInstance().SetDefaultsAsync(values);
    RemoteConfigController::SetReady(true);
  }

  // Returns the component on the registered template, not a screen on display. The manager works
  // with a copy, which Shown looks up by name, so each name must be used for one screen only. The
  // builder captures the name by value because it can outlive the caller's string.
  static NorvaneScreen* Screen(const std::string& name, int sortOrder) {
    engine::AssetDatabase::RegisterTemplate(name, [name, sortOrder](engine::GameObject& root) {
      auto* screen = root.AddComponent<NorvaneScreen>();
      screen->_name = name;
      screen->_sortOrder = sortOrder;
      screen->Reset();
    });
    return engine::AssetDatabase::GetTemplate(name)->GetComponent<NorvaneScreen>();
  }

  engine::Button* MakeButton(const std::string& name, bool animated) {
    engine::GameObject* object = world().CreateGameObject(name);
    if (animated) object->AddComponent<engine::Animator>();
    return object->AddComponent<engine::Button>();
  }

  // The garage, made once; shown (woken) by Show.
  GarageScreenController* Garage() {
    // Later calls return the same garage, so a test can call this first to change a field, for
    // example to clear a tab's screen, and then call Show. The object stays inactive while the
    // fields are filled, so that waking finds them complete.
    if (garage) return garage;
    engine::GameObject* object = world().CreateGameObject("Garage");
    object->SetActive(false);
    garage = object->AddComponent<GarageScreenController>();
    const char* tabs[] = {"Stages", "Vehicles", "Upgrades", "Boosters"};
    // Screens and buttons are matched by position, which fixes the tab numbers used below: 0
    // Stages, 1 Vehicles, 2 Upgrades, 3 Boosters.
    for (int i = 0; i < 4; ++i) {
      garage->screens.emplace_back(Screen(tabs[i], 6));
      garage->buttons.emplace_back(MakeButton(std::string(tabs[i]) + "Tab", true));
    }
    garage->inGameLoadingScreen = Screen("Curtain", 9);
    garage->unlockedBoosterScreen = Screen("UnlockNotice", 7);
    garage->dailyRewardScreen = Screen("DailyRewards", 5);
    garage->dailyRewardButton = MakeButton("DailyRewardButton", false);
    garage->settingsButton = MakeButton("SettingsButton", false);  // its screen is not in this game
    garage->playButton = MakeButton("PlayButton", false);
    garage->garageScreenMusic = music;
    garage->tutorialConfig = tutorial;
    return garage;
  }
  void Show() { Garage()->gameObject()->SetActive(true); }
  void Hide() { Garage()->gameObject()->SetActive(false); }

  // Being loaded is not enough: the manager must also count the copy as shown and its object must
  // be active along with its parents. A name that was never loaded gives false.
  [[nodiscard]] bool Shown(const std::string& name) const {
    const auto& loaded = screens->GetLoadedScreens();
    auto it = loaded.find(name);
    NorvaneScreen* copy = it == loaded.end() ? nullptr : it->second.get();
    return copy && screens->IsShownScreen(copy) && copy->gameObject()->activeInHierarchy();
  }
  [[nodiscard]] int Coins() const { return resources->GetResource(ResourceType::Coin); }
  [[nodiscard]] int Diamonds() const { return resources->GetResource(ResourceType::Diamond); }
  // Valid only after Garage() or Show() has run, as the pointer is null until then.
  [[nodiscard]] engine::Button* Tab(int i) const { return garage->buttons[static_cast<std::size_t>(i)].get(); }

  CragController* hub = nullptr;
  ScreenManager* screens = nullptr;
  NorvaneResourceManager* resources = nullptr;
  TutorialConfigSO* tutorial = nullptr;
  SoundPlayerSO* music = nullptr;
  GarageScreenController* garage = nullptr;
  engine::Subscription starts;
  int runStarts = 0;
};

TEST_F(GarageScreenControllerTest, ShowingPlaysTheMusicGivesTheStartingMoneyOnceAndOpensTheVehicleTab) {
  Show();
  AudioController* audio = AudioController::Instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->currentMusic(), music);
  EXPECT_EQ(Coins(), 20000);
  EXPECT_EQ(Diamonds(), 50);
  EXPECT_TRUE(SaveLoadController::GetBool("default_resource_given", false));
  EXPECT_EQ(garage->CurrentTabIndex(), 1);
  // The tab index is set during the showing itself, but its screen is checked a frame later.
  Frames(1);
  EXPECT_TRUE(Shown("Vehicles"));

  // If the saved flag were ignored, the second showing would bring the balances to 40000 and 100.
  Hide();
  Show();
  EXPECT_EQ(Coins(), 20000) << "later showings give nothing";
  EXPECT_EQ(Diamonds(), 50);
}

// The threshold is text because remote values are stored as strings.
struct UnlockCase {
  int playCount;
  const char* unlockAt;
  bool unlocked;
};

class GarageTabUnlockTest : public GarageScreenControllerTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(GarageTabUnlockTest, ALockedTabUnlocksAtItsPlayCountWithTheNoticeOnce) {
  const UnlockCase c = GetParam();
  SetRemote({{"Booster_Unlock_Progress", c.unlockAt}});
  SaveLoadController::SetInt("Play_Count", c.playCount);
  Show();
  EXPECT_EQ(Tab(3)->interactable(), c.unlocked);
  EXPECT_TRUE(Tab(1)->interactable()) << "a tab the progress table does not list is never locked";
  EXPECT_EQ(GameProgressController::Instance()->GetProgress("Boosters"), c.unlocked ? 1 : 0);
  // The two waits straddle the notice's delay: 0.2 s is too early and 0.4 s in total is past it.
  Seconds(0.2);
  EXPECT_FALSE(Shown("UnlockNotice")) << "the notice waits 0.3 s";
  Seconds(0.2);
  EXPECT_EQ(Shown("UnlockNotice"), c.unlocked);
  // Takes the notice away by hand, so that one seen after the next showing could only be a new
  // one.
  screens->UnloadScreen(garage->unlockedBoosterScreen.get(), false);

  Hide();
  Show();
  Seconds(0.5);
  EXPECT_FALSE(Shown("UnlockNotice")) << "an unlocked tab shows no notice again";
  EXPECT_EQ(Tab(3)->interactable(), c.unlocked);
}

// The threshold is inclusive: a play count of 3 meets "3". A value of "-1" does not mean open from
// the start, since the tab is still locked at 1 and opens at 2.
INSTANTIATE_TEST_SUITE_P(Counts, GarageTabUnlockTest,
                         ::testing::Values(UnlockCase{0, "3", false}, UnlockCase{3, "3", true},
                                           UnlockCase{4, "3", true}, UnlockCase{1, "-1", false},
                                           UnlockCase{2, "-1", true}));

struct LandingCase {
  int playCount;
  const char* giftCounts;
  const char* upgradeUnlockAt;
  int landing;
};

class GarageLandingTest : public GarageScreenControllerTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(GarageLandingTest, TheGarageLandsOnItsTabAfterTwentyFourFrames) {
  const LandingCase c = GetParam();
  // A booster threshold of 0 is met by every play count, so tab 3 is unlocked in all cases and its
  // lock cannot affect the landing.
  SetRemote({{"Booster_Gift_Play_Counts", c.giftCounts}, {"Upgrade_Unlock_Progress", c.upgradeUnlockAt},
             {"Booster_Unlock_Progress", "0"}});
  SaveLoadController::SetInt("Play_Count", c.playCount);
  Show();
  EXPECT_EQ(garage->CurrentTabIndex(), 1) << "the vehicle tab at once";
  // After 23 frames the landing is still due; two more make 25, just past it. The extra frame
  // further down lets the landed tab's screen appear.
  Frames(23);
  EXPECT_EQ(garage->CurrentTabIndex(), 1);
  Frames(2);
  EXPECT_EQ(garage->CurrentTabIndex(), c.landing);
  Frames(1);
  EXPECT_TRUE(Shown(garage->screens[static_cast<std::size_t>(c.landing)]->Name()));
  EXPECT_EQ(garage->TabButtonAnimators().size(), 4u);
}

// Play count 5 meets both the gift list and the upgrade threshold of 2, and the gift wins. Count 1
// meets neither and stays on the vehicles. A list that cannot be parsed acts as no gift at all, so
// count 3 lands on the upgrades.
INSTANTIATE_TEST_SUITE_P(PlayCounts, GarageLandingTest,
                         ::testing::Values(LandingCase{5, "[\"5\", \"12\"]", "2", 3},  // a gift count wins
                                           LandingCase{1, "[\"5\"]", "2", 1},
                                           LandingCase{2, "[\"5\"]", "2", 2},
                                           LandingCase{12, "[\"5\", \"12\"]", "0", 3},
                                           LandingCase{3, "not a list", "2", 2}));

TEST_F(GarageScreenControllerTest, ADoubleTapOnPlayStartsOneRunThroughTheCurtain) {
  Show();
  garage->playButton->onClick.Invoke();
  garage->playButton->onClick.Invoke();
  // A third request, made directly, shows that the guard is not tied to the button's listener.
  garage->StartGame();
  Frames(1);
  EXPECT_TRUE(Shown("Curtain"));
  EXPECT_EQ(runStarts, 0) << "the run starts 0.3 s later";
  Seconds(0.4);
  EXPECT_EQ(runStarts, 1);
  EXPECT_FALSE(Shown("Vehicles")) << "the open tab went with the garage";
  // Long enough for a second run, delayed by the same 0.3 s, to have shown up in the counter.
  Seconds(2.0);
  EXPECT_EQ(runStarts, 1);
  EXPECT_FALSE(Shown("Curtain")) << "the curtain hides itself";
}

TEST_F(GarageScreenControllerTest, EveryShowingLeavesOneListenerPerButton) {
  // Three plays reach the daily reward's default start of 2 but not the booster default of 5, so
  // the reward button is live while tab 3 stays locked.
  SaveLoadController::SetInt("Play_Count", 3);
  for (int showing = 0; showing < 3; ++showing) {
    Show();
    Hide();
  }
  // The fourth showing: listeners left behind by the earlier hidings would add up to 4 here.
  Show();
  EXPECT_EQ(garage->playButton->onClick.RuntimeListenerCount(), 1);
  EXPECT_EQ(garage->dailyRewardButton->onClick.RuntimeListenerCount(), 1);
  EXPECT_EQ(Tab(0)->onClick.RuntimeListenerCount(), 1);
  EXPECT_EQ(Tab(3)->onClick.RuntimeListenerCount(), 0) << "locked: no listener";
  EXPECT_EQ(garage->settingsButton->onClick.RuntimeListenerCount(), 0) << "no settings screen to open";
  EXPECT_FALSE(garage->settingsButton->interactable());
  Hide();
  EXPECT_EQ(garage->playButton->onClick.RuntimeListenerCount(), 0);
  EXPECT_EQ(Tab(0)->onClick.RuntimeListenerCount(), 0);
}

TEST_F(GarageScreenControllerTest, TheOpenTabGoesWithTheGarageHoweverTheGarageWasTakenAway) {
  Show();
  Frames(1);
  ASSERT_TRUE(Shown("Vehicles"));
  Hide();  // a run started from elsewhere than the play button
  Frames(1);
  EXPECT_FALSE(Shown("Vehicles"));
}

TEST_F(GarageScreenControllerTest, ATabWhoseScreenIsAbsentIsNeverOpened) {
  // Cleared before the first Show, so the garage already wakes without this screen.
  Garage()->screens[2] = nullptr;
  SaveLoadController::SetInt("Play_Count", 3);  // lands on the upgrade tab
  Show();
  EXPECT_FALSE(Tab(2)->interactable());
  // Thirty frames go past the delayed landing, which play count 3 would otherwise send to tab 2.
  Frames(30);
  EXPECT_EQ(garage->CurrentTabIndex(), 1) << "the vehicle tab stays open";
  // An index beyond the four tabs is ignored and the open tab stays.
  garage->LoadChosenScreen(7);
  EXPECT_EQ(garage->CurrentTabIndex(), 1);
}

struct DailyCase {
  const char* startSession;
  int playCount;
  bool shown;
};

class GarageDailyRewardTest : public GarageScreenControllerTest, public ::testing::WithParamInterface<DailyCase> {};

TEST_P(GarageDailyRewardTest, TheDailyRewardButtonShowsFromItsSession) {
  SetRemote({{"Daily_Reward_Start_Session", GetParam().startSession}});
  SaveLoadController::SetInt("Play_Count", GetParam().playCount);
  Show();
  EXPECT_EQ(garage->dailyRewardButton->gameObject()->activeSelf(), GetParam().shown);
}

// The start session is inclusive as well. Here "-1" shows the button from play count 0, unlike the
// booster tab, where "-1" still locks.
INSTANTIATE_TEST_SUITE_P(Sessions, GarageDailyRewardTest,
                         ::testing::Values(DailyCase{"3", 2, false}, DailyCase{"3", 3, true},
                                           DailyCase{"-1", 0, true}));

TEST_F(GarageScreenControllerTest, TheTutorialStartsByItselfOncePerGarage) {
  SaveLoadController::SetBool("tutorial_finished", false);
  Show();
  Seconds(0.05);
  EXPECT_FALSE(Shown("Curtain"));
  Seconds(0.5);
  EXPECT_EQ(runStarts, 1);
  EXPECT_TRUE(garage->TutorialStartRequested());
  // The test leaves "tutorial_finished" false, so the garage itself has to remember that it
  // already asked for the tutorial.
  Hide();
  Show();
  Seconds(0.6);
  EXPECT_EQ(runStarts, 1) << "never a second time from the same garage";
}

// Each half removes just one condition: first the garage is not to be skipped though the tutorial
// is unfinished, then the tutorial is finished though the garage is to be skipped.
TEST_F(GarageScreenControllerTest, NoTutorialStartWhenFinishedOrWhenTheGarageIsNotSkipped) {
  tutorial->skipGarageScreen = false;
  SaveLoadController::SetBool("tutorial_finished", false);
  Show();
  Seconds(0.6);
  EXPECT_EQ(runStarts, 0);
  Hide();
  tutorial->skipGarageScreen = true;
  SaveLoadController::SetBool("tutorial_finished", true);
  Show();
  Seconds(0.6);
  EXPECT_EQ(runStarts, 0);
}

TEST_F(GarageScreenControllerTest, AReviewIsAskedForOnlyBeforeAConfiguredSession) {
  SetRemote({{"Show_Rate_Us_Sessions", "[\"3\"]"}});
  for (int session = 0; session < 5; ++session) {
    SCOPED_TRACE(session);
    SaveLoadController::SetInt("session_play_count", session);
    // Cleared in every round, so the count covers this showing alone.
    log().Clear();
    Show();
    // The saved number counts sessions already played, so a configured session 3 is matched when 2
    // is stored.
    EXPECT_EQ(log().Count(engine::LogLevel::Info, "Launching review"), session == 2 ? 1 : 0);
    Hide();
  }
}

TEST_F(GarageScreenControllerTest, MissingReviewSessionsAreReportedAndNothingIsAsked) {
  // A well-formed but empty list is treated as missing, and the warning comes once per showing.
  SetRemote({{"Show_Rate_Us_Sessions", "[]"}});
  Show();
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "Review Sessions could not be retrieved. Review not called!"), 1);
  EXPECT_FALSE(log().Contains("Launching review"));
}

}  // namespace
}  // namespace crag
