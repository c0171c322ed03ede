// The screen manager's registry and queues: which copy a load returns, who is visible when screens share a sort
// order, unloading, delays on real time, and screen initialisation.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "tests/framework/screens/ScreenFixture.h"

namespace crag {
namespace {

using engine::LogLevel;

// Drives the manager through loads, unloads and delays, then checks its registry by name, its
// queue for a sort order and which copies are visible. A test registers a template with
// MakeTemplate, hands it to LoadScreen and works on the returned copy, whose RecordingAnimation
// counts intros and outros. That outro hides the screen at once, so an unload can be checked right
// after the call. The fixture builds one manager on first use, so a predefined list has an effect
// only in a test's first Manager call.
class ScreenManagerTest : public testing::ScreenFixture {};

TEST_F(ScreenManagerTest, LoadReturnsTheCopyOnlyWhenItIsNewOrShown) {
  // The first two fields are the inputs of a row, the last two what must follow: a non-null
  // result, and a visible copy.
  struct Case {
    bool loadedBefore;
    bool show;
    bool returnsCopy;
    bool visibleAfter;
  };
  const Case cases[] = {
      {false, false, true, false},
      {true, false, false, false},  // already loaded, not shown: null, only the latest name changes
      {false, true, true, true},
      {true, true, true, true},
  };
  ScreenManager& manager = Manager();
  int index = 0;
  for (const Case& c : cases) {
    const std::string name = "Garage" + std::to_string(index);
    // Each row gets its own name and sort order. With a shared name later rows would find the
    // first row's copy, and with a shared sort order the fourth row's screen would wait behind the
    // third's.
    NorvaneScreen* garage = MakeTemplate(name, index++);
    NorvaneScreen* first = c.loadedBefore ? manager.LoadScreen(garage, false, false, 0.f) : nullptr;
    // Loading another screen in between moves the latest name away, so the check below proves that
    // the load under test set it.
    manager.LoadScreen(MakeTemplate("Other", 9), false, false, 0.f);

    NorvaneScreen* result = manager.LoadScreen(garage, c.show, false, 0.f);
    SCOPED_TRACE(::testing::Message() << "loaded before " << c.loadedBefore << ", show " << c.show);
    EXPECT_EQ(result != nullptr, c.returnsCopy);
    EXPECT_EQ(manager.LatestScreenName(), name);
    NorvaneScreen* copy = manager.GetLoadedScreens().at(name).get();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, garage);
    if (result) {
      EXPECT_EQ(result, copy);
    }
    if (first) {
      EXPECT_EQ(first, copy);
    }
    EXPECT_EQ(Visible(copy), c.visibleAfter);
    EXPECT_FALSE(garage->gameObject()->activeSelf()) << "the template stays inactive";
  }
  // Four Garage names plus one Other: registering and loading Other again in each row adds no
  // further entry.
  EXPECT_EQ(manager.GetLoadedScreens().size(), 5u);
}

TEST_F(ScreenManagerTest, CopiesLiveUnderTheHolderWithTheTemplatesNameAndSortOrder) {
  NorvaneScreen* popup = MakeTemplate("Popup", 3);
  NorvaneScreen* copy = Manager().LoadScreen(popup, true, false, 0.f);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->gameObject()->name(), "Popup");
  ASSERT_NE(copy->transform()->parent(), nullptr);
  EXPECT_EQ(copy->transform()->parent()->gameObject()->name(), "Screens Holder");
  EXPECT_EQ(copy->GetComponent<engine::Canvas>()->sortingOrder(), 3);
  EXPECT_EQ(Animation(copy).intros, 1);
}

TEST_F(ScreenManagerTest, TwoTemplatesWithOneNameAreOneScreen) {
  NorvaneScreen* a = MakeTemplate("Shop", 0, true, "ShopA");
  NorvaneScreen* b = MakeTemplate("Shop", 0, true, "ShopB");
  NorvaneScreen* first = Manager().LoadScreen(a, true, false, 0.f);
  // The registry goes by the screen's own name, not the template's. Both templates say Shop, so
  // this load finds the copy made from ShopA and makes none from ShopB.
  NorvaneScreen* second = Manager().LoadScreen(b, true, false, 0.f);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->gameObject()->name(), "ShopA");
}

TEST_F(ScreenManagerTest, ShowingAVisibleScreenAgainReplaysItsIntro) {
  NorvaneScreen* hud = MakeTemplate("Hud", 0);
  NorvaneScreen* copy = Manager().LoadScreen(hud, true, false, 0.f);
  // The copy is already at the front of queue 0, so the load plays its intro again without adding
  // a second entry.
  Manager().LoadScreen(hud, true, false, 0.f);
  EXPECT_EQ(Animation(copy).intros, 2);
  EXPECT_EQ(Manager().GetActiveScreens()[0].size(), 1u) << "queued once";
}

TEST_F(ScreenManagerTest, ASecondScreenOfTheSameSortOrderWaitsAndShowsWithItsIntroWhenTheFirstIsUnloaded) {
  NorvaneScreen* first = Manager().LoadScreen(MakeTemplate("Fail", 2), true, false, 0.f);
  NorvaneScreen* second = Manager().LoadScreen(MakeTemplate("Offer", 2), true, false, 0.f);
  NorvaneScreen* elsewhere = Manager().LoadScreen(MakeTemplate("Hud", 0), true, false, 0.f);

  EXPECT_TRUE(Visible(first));
  EXPECT_FALSE(Visible(second)) << "waits behind the first";
  EXPECT_EQ(Animation(second).intros, 0);
  EXPECT_TRUE(Visible(elsewhere)) << "other sort orders are independent";

  // One call does the whole hand-over: the first screen leaves the front of queue 2, its outro
  // hides it, and the next in that queue is shown with its intro.
  EXPECT_TRUE(Manager().UnloadScreen(first, false));
  EXPECT_FALSE(Visible(first));
  EXPECT_EQ(Animation(first).outros, 1);
  EXPECT_TRUE(Visible(second));
  EXPECT_EQ(Animation(second).intros, 1);
  EXPECT_TRUE(Manager().IsLoaded("Fail")) << "unloading keeps the copy for the next load";
}

TEST_F(ScreenManagerTest, UnloadOfAScreenThatIsNotOnScreenReturnsFalse) {
  NorvaneScreen* front = Manager().LoadScreen(MakeTemplate("Front", 1), true, false, 0.f);
  NorvaneScreen* waiting = Manager().LoadScreen(MakeTemplate("Waiting", 1), true, false, 0.f);
  NorvaneScreen* hidden = Manager().LoadScreen(MakeTemplate("Hidden", 4), false, false, 0.f);
  NorvaneScreen* notLoaded = MakeTemplate("NotLoaded", 0);

  // Three ways of not being on screen, all answered with false: never loaded, loaded without being
  // shown, and queued behind another screen.
  EXPECT_FALSE(Manager().UnloadScreen(notLoaded, false));
  EXPECT_FALSE(Manager().UnloadScreen(hidden, false));
  EXPECT_FALSE(Manager().UnloadScreen(waiting, false));
  EXPECT_FALSE(Visible(waiting));
  EXPECT_TRUE(Visible(front)) << "nothing else changed";
  EXPECT_EQ(Animation(front).outros, 0);
}

TEST_F(ScreenManagerTest, AWaitingScreenThatWasUnloadedNeverAppearsLater) {
  NorvaneScreen* front = Manager().LoadScreen(MakeTemplate("Front", 1), true, false, 0.f);
  NorvaneScreen* waiting = Manager().LoadScreen(MakeTemplate("Stale", 1), true, false, 0.f);
  // False means only that nothing visible was hidden. The call still takes the waiting screen out
  // of queue 1, which is why unloading the front one then leaves that queue empty.
  EXPECT_FALSE(Manager().UnloadScreen(waiting, false));

  EXPECT_TRUE(Manager().UnloadScreen(front, false));
  EXPECT_FALSE(Visible(waiting));
  EXPECT_TRUE(Manager().GetActiveScreens()[1].empty());

  // The copy can be passed in place of its template, because it carries the same screen name.
  Manager().LoadScreen(waiting, true, false, 0.f);
  EXPECT_TRUE(Visible(waiting)) << "a later load shows it normally";
  EXPECT_EQ(Animation(waiting).intros, 1);
}

TEST_F(ScreenManagerTest, AutoUnloadRunsOnRealTimeWhilePaused) {
  NorvaneScreen* curtain = MakeTemplate("Curtain", 9);
  engine::Time::SetTimeScale(0.f);
  NorvaneScreen* copy = Manager().LoadScreen(curtain, true, true, 1.3f);
  // The waits stop on either side of the 1.3 s delay: 1.2 s is too early, 1.35 s is past it. With
  // the time scale at zero, a delay on game time would never end.
  Seconds(1.2);
  EXPECT_TRUE(Visible(copy));
  Seconds(0.15);
  EXPECT_FALSE(Visible(copy));
  EXPECT_EQ(Animation(copy).outros, 1);
  EXPECT_TRUE(Manager().GetActiveScreens()[9].empty());
}

TEST_F(ScreenManagerTest, AnAutoUnloadDueWhileTheScreenWaitsTakesItOutOfItsQueue) {
  NorvaneScreen* pause = Manager().LoadScreen(MakeTemplate("Pause", 5), true, false, 0.f);
  NorvaneScreen* curtain = Manager().LoadScreen(MakeTemplate("Curtain", 5), true, true, 0.8f);
  // The curtain's 0.8 s run out while it is still behind the pause screen, so it must leave queue
  // 5 without having been shown.
  Seconds(1.0);
  EXPECT_TRUE(Visible(pause));
  EXPECT_TRUE(Manager().UnloadScreen(pause, false));
  EXPECT_FALSE(Visible(curtain)) << "a curtain whose time is over does not pop up";
  EXPECT_EQ(Animation(curtain).intros, 0);
}

TEST_F(ScreenManagerTest, AManualUnloadCancelsThePendingAutoUnload) {
  NorvaneScreen* curtain = MakeTemplate("Curtain", 9);
  NorvaneScreen* copy = Manager().LoadScreen(curtain, true, true, 1.0f);
  Seconds(0.5);
  EXPECT_TRUE(Manager().UnloadScreen(copy, false));
  Manager().LoadScreen(curtain, true, false, 0.f);
  // The first timer would have fired 1.0 s after the first show. This wait ends at 1.5 s, so a
  // timer left running would have hidden the second show by now.
  Seconds(1.0);
  EXPECT_TRUE(Visible(copy)) << "the first show's timer does not hide the second show";
}

TEST_F(ScreenManagerTest, DelayedShowReturnsTheCopyAtOnceAndShowsItOnRealTime) {
  NorvaneScreen* offer = MakeTemplate("Offer", 2);
  engine::Time::SetTimeScale(0.f);
  NorvaneScreen* copy = Manager().LoadScreenWithDelay(offer, 0.4f, true);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(Visible(copy));
  EXPECT_EQ(Manager().LatestScreenName(), "");
  // Checked at 0.35 s and again at 0.45 s, on both sides of the 0.4 s delay, with game time
  // stopped.
  Seconds(0.35);
  EXPECT_FALSE(Visible(copy));
  Seconds(0.1);
  EXPECT_TRUE(Visible(copy));
  EXPECT_EQ(Animation(copy).intros, 1);

  EXPECT_EQ(Manager().LoadScreenWithDelay(offer, 0.4f, false), nullptr) << "loaded and not shown";
}

TEST_F(ScreenManagerTest, UnloadBeforeADelayedShowCancelsIt) {
  NorvaneScreen* offer = MakeTemplate("Offer", 2);
  NorvaneScreen* copy = Manager().LoadScreenWithDelay(offer, 0.4f, true);
  // Returns false because the screen is not visible yet, but still drops the pending show. The
  // template is enough to name the screen; the copy is what must stay hidden.
  EXPECT_FALSE(Manager().UnloadScreen(offer, false));
  Seconds(1.0);
  EXPECT_FALSE(Visible(copy));
}

TEST_F(ScreenManagerTest, UnloadWithResetRunsTheScreensInitialisationAgainOnTheNextShow) {
  NorvaneScreen* settings = MakeTemplate("Settings", 0);
  // Added to the template before the first load so that the copy is made with it. The counts are
  // then read from the copy's own component.
  settings->gameObject()->AddComponent<testing::CountingConfiguration>();
  NorvaneScreen* copy = Manager().LoadScreen(settings, true, false, 0.f);
  auto* configuration = copy->GetComponent<testing::CountingConfiguration>();
  EXPECT_EQ(configuration->initializations, 1);

  Manager().UnloadScreen(copy, false);
  Manager().LoadScreen(settings, true, false, 0.f);
  EXPECT_EQ(configuration->initializations, 1) << "a plain hide keeps the screen initialised";
  EXPECT_EQ(configuration->resets, 0);

  Manager().UnloadScreen(copy, true);
  EXPECT_EQ(configuration->resets, 1);
  EXPECT_FALSE(copy->IsInitialized());
  // A wrong value planted while the screen is uninitialised. The next show must write the
  // template's 0 over it, which proves that the whole initialisation ran and not just the
  // configuration step.
  copy->GetComponent<engine::Canvas>()->SetSortingOrder(7);
  Manager().LoadScreen(settings, true, false, 0.f);
  EXPECT_EQ(configuration->initializations, 2);
  EXPECT_EQ(copy->GetComponent<engine::Canvas>()->sortingOrder(), 0) << "initialisation sets the sorting order again";
}

TEST_F(ScreenManagerTest, AScreenWhoseConfigurationFailsIsNeverShownOrHidden) {
  NorvaneScreen* broken = MakeTemplate("Broken", 0);
  broken->gameObject()->AddComponent<testing::CountingConfiguration>()->succeeds = false;
  // A refused show still returns the copy, and the copy stays in hand for the direct calls below.
  NorvaneScreen* copy = Manager().LoadScreen(broken, true, false, 0.f);

  EXPECT_FALSE(Visible(copy));
  EXPECT_EQ(log().Count(LogLevel::Error, "<size=20><color=red>Failed to initialize 'Broken'!</color></size>"), 1);
  EXPECT_EQ(log().Count(LogLevel::Error, "<size=20><color=red>'Broken' not shown!</color></size>"), 1);
  EXPECT_EQ(log().Count(LogLevel::Info, "Initialization check failed"), 1);

  // Called on the screen itself, past the manager. Each refused action logs its own message, and
  // the texts are matched as written, so a change of wording has to be made here too.
  copy->Hide();
  copy->HideAndReset();
  EXPECT_EQ(log().Count(LogLevel::Error, "<size=20><color=red>'Broken' not hid!</color></size>"), 1);
  EXPECT_EQ(log().Count(LogLevel::Error, "<size=20><color=red>'Broken' not hit and reset!</color></size>"), 1);
}

TEST_F(ScreenManagerTest, InitializeLoadsThePredefinedScreensHidden) {
  MakeTemplate("Hud", 0, true, "HudTemplate");
  MakeTemplate("Pause", 5, true, "PauseTemplate");
  // The predefined list holds template names, while IsLoaded and the registry use the screen
  // names. The two differ here so that a mix-up would fail.
  ScreenManager& manager = Manager({"HudTemplate", "PauseTemplate"});
  EXPECT_TRUE(manager.Initialize());
  EXPECT_TRUE(manager.IsLoaded("Hud"));
  EXPECT_TRUE(manager.IsLoaded("Pause"));
  EXPECT_FALSE(Visible(manager.GetLoadedScreens().at("Pause").get()));
  EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(ScreenManagerTest, AFailedInitializationIsReportedButLeavesAWorkingManager) {
  MakeTemplate("Hud", 0, true, "HudTemplate");
  // The bad entry comes first on purpose: if loading stopped at the first failure, Hud would be
  // missing.
  ScreenManager& manager = Manager({"Missing", "HudTemplate"});
  EXPECT_FALSE(manager.Initialize());
  EXPECT_EQ(log().Count(LogLevel::Error, "<size=20><color=red>Screen Manager Initialization Failed!</color></size>"), 1);
  EXPECT_TRUE(manager.IsLoaded("Hud")) << "the screens after the bad entry still load";
  EXPECT_TRUE(manager.Initialize()) << "initialisation runs once";
  EXPECT_NE(manager.LoadScreen(MakeTemplate("Later", 0), true, false, 0.f), nullptr);
}

TEST_F(ScreenManagerTest, AScreenWithASortOrderOutsideTheQueuesIsNotLoaded) {
  // The queue count is itself the first sort order past the end: with queues 0 .. 9, that is 10.
  NorvaneScreen* wrong = MakeTemplate("Wrong", ScreenManager::DefaultNumQueues);
  EXPECT_EQ(Manager().LoadScreen(wrong, true, false, 0.f), nullptr);
  EXPECT_FALSE(Manager().IsLoaded("Wrong"));
  EXPECT_EQ(log().Count(LogLevel::Error, "outside 0 .. 9"), 1);
}

TEST_F(ScreenManagerTest, InstanceIsFoundInTheSceneAndForgottenWithIt) {
  EXPECT_EQ(ScreenManager::Instance(), nullptr);
  ScreenManager& manager = Manager();
  EXPECT_EQ(ScreenManager::Instance(), &manager);
  // The object is given one frame to go away. After that neither this reference nor the fixture's
  // Manager may be used, because the fixture keeps its pointer and would hand out the destroyed
  // manager.
  engine::Destroy(manager.gameObject());
  Frames(1);
  EXPECT_EQ(ScreenManager::Instance(), nullptr);
}

}  // namespace
}  // namespace crag
