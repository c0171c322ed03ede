/*
 * Follows an option set through its life: Register takes a snapshot of its properties and, if the
 * kit is already initialised, puts the set on the panel; Reset writes the snapshot back;
 * Unregister or destruction takes the set off. Registration depends on an SRDebuggerManager in the
 * world, and the panel on the kit being initialised, so the tests vary these two conditions
 * separately. The last tests cover the time scale, which the panel holds at 0 while it is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/debug/DebugConsole.h"
#include "engine/debug/DebugOptionContainer.h"
#include "framework/debugpanel/SRDebuggerManager.h"
#include "framework/debugpanel/SampleSROption.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class SROptionsBaseTest : public testing::EngineTest {
 protected:
  void AddManager() { world().CreateGameObject("Debug")->AddComponent<SRDebuggerManager>(); }
  // Initialises the console directly, without the network and device conditions of the manager's
  // own Run.
  static void InitializeKit() { engine::DebugConsole::Current().Initialize(); }
  [[nodiscard]] static bool OnPanel(const SROptionsBase& options) {
    for (const auto& container : engine::DebugConsole::Current().Containers()) {
      // Compares the container itself, so another set of the same type, with the same name on the
      // panel, does not count.
      if (container == options.Container()) return true;
    }
    return false;
  }
};

TEST_F(SROptionsBaseTest, ResetRestoresTheValuesOfRegistrationWithChangedThenChangingPerProperty) {
  AddManager();
  SampleSROption options;
  // Set before Register, so these values and not the defaults 0 are what the snapshot holds.
  options.SetCurrentLevel(3);
  options.SetTestSpeed(1.5f);
  options.Register();
  options.SetCurrentLevel(9);
  options.SetTestSpeed(7.f);
  options.notIncluded = 4.f;

  std::vector<std::pair<std::string, std::string>> notes;
  // Subscribed after the edits above, so the list records the notices of Reset alone. The returned
  // subscriptions are kept in locals to stay alive until then.
  engine::Subscription changed = options.PropertyChanged.Subscribe(
      [&](SROptionsBase*, std::string_view name) { notes.emplace_back("changed", std::string(name)); });
  engine::Subscription changing = options.PropertyChanging.Subscribe(
      [&](SROptionsBase*, std::string_view name) { notes.emplace_back("changing", std::string(name)); });
  options.Reset();

  EXPECT_EQ(options.CurrentLevel(), 3);
  EXPECT_FLOAT_EQ(options.TestSpeed(), 1.5f);
  EXPECT_EQ(options.TestField(), 0);
  EXPECT_FLOAT_EQ(options.notIncluded, 4.f);  // not a property: not in the snapshot
  // Changed comes before changing for each property, and TestField is announced too although its
  // value stays 0.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"changed", "CurrentLevel"}, {"changing", "CurrentLevel"}, {"changed", "TestField"},
      {"changing", "TestField"},   {"changed", "TestSpeed"},     {"changing", "TestSpeed"}};
  EXPECT_EQ(notes, expected);
}

TEST_F(SROptionsBaseTest, RegisteringAgainRetakesTheSnapshot) {
  AddManager();
  SampleSROption options;
  options.Register();
  options.SetTestField(5);
  // The new snapshot holds 5; with the first one still in force Reset would give 0.
  options.Register();
  options.SetTestField(8);
  options.Reset();
  EXPECT_EQ(options.TestField(), 5);
}

TEST_F(SROptionsBaseTest, WithoutAManagerRegisterTakesNoSnapshot) {
  SampleSROption options;
  options.SetTestField(2);
  options.Register();
  options.SetTestField(6);
  // With no snapshot Reset has nothing to write back and leaves 6, and Unregister is harmless on a
  // set that was never registered.
  options.Reset();
  options.Unregister();
  EXPECT_EQ(options.TestField(), 6);
  EXPECT_TRUE(options.Properties().empty());
}

TEST_F(SROptionsBaseTest, OnlyASetRegisteredWhileTheKitIsInitialisedReachesThePanel) {
  if (!engine::DebugConsole::kPanelBuilt) GTEST_SKIP() << "built without the debug panel";
  AddManager();
  // Registered with a manager but before the kit is initialised: initialising does not go back for
  // sets it missed.
  SampleSROption early;
  early.Register();
  InitializeKit();
  EXPECT_FALSE(OnPanel(early));  // not added later on its own

  SampleSROption late;
  late.Register();
  EXPECT_TRUE(OnPanel(late));
  // The panel edits the set through its properties and actions.
  ASSERT_TRUE(engine::DebugConsole::Current().SetProperty("Sample", "CurrentLevel", 12));
  EXPECT_EQ(late.CurrentLevel(), 12);
  ASSERT_TRUE(engine::DebugConsole::Current().InvokeAction("Sample", "Reset"));
  // The snapshot dates from registration, before the panel wrote 12, so the action returns the
  // level to 0.
  EXPECT_EQ(late.CurrentLevel(), 0);

  early.Unregister();  // never added: nothing happens
  EXPECT_TRUE(OnPanel(late));
  late.Unregister();
  EXPECT_FALSE(OnPanel(late));
}

TEST_F(SROptionsBaseTest, ASetThatGoesAwayLeavesThePanel) {
  if (!engine::DebugConsole::kPanelBuilt) GTEST_SKIP() << "built without the debug panel";
  AddManager();
  InitializeKit();
  {
    // Never unregistered by hand; leaving the scope has to remove the set, or the panel would keep
    // a container for a destroyed object.
    SampleSROption options;
    options.Register();
    EXPECT_EQ(engine::DebugConsole::Current().Containers().size(), 1u);
  }
  EXPECT_TRUE(engine::DebugConsole::Current().Containers().empty());
}

TEST_F(SROptionsBaseTest, OpeningThePanelPausesAndClosingRestoresTheTimeScaleItHad) {
  if (!engine::DebugConsole::kPanelBuilt) GTEST_SKIP() << "built without the debug panel";
  AddManager();
  InitializeKit();
  SampleSROption options;
  options.Register();  // the first set attaches the visibility listener
  engine::DebugConsole& console = engine::DebugConsole::Current();

  struct Case {
    const char* name;
    float before;
  };
  // The scale of 0 matters most: closing must give back what was there before opening, so a game
  // that was already paused stays paused instead of jumping to 1.
  for (const Case& c : {Case{"running", 1.f}, Case{"paused by the game", 0.f}, Case{"slow motion", 0.25f}}) {
    SCOPED_TRACE(c.name);
    engine::Time::SetTimeScale(c.before);
    console.ShowPanel();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.f);
    console.HidePanel();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.before);
  }
}

TEST_F(SROptionsBaseTest, WithTheKitOffRegisteringNeverTouchesTheTimeScale) {
  AddManager();
  SampleSROption options;
  options.Register();
  engine::Time::SetTimeScale(0.5f);
  engine::DebugConsole::Current().ShowPanel();  // an uninitialised kit shows nothing
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  // Registering a set does not initialise the kit as a side effect.
  EXPECT_FALSE(SRDebuggerManager::IsInitialized());
}

}  // namespace
}  // namespace crag
