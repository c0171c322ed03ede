/*
 * Takes a failed run through its screen and out again by either button. The first test compares
 * the displayed numbers with what the bonus controller was given; the second follows a tap through
 * the curtain to the hub's event and the play count. The game is paused while the screen stands
 * and must be running again before the curtain starts, and the closing reports have to be out
 * before the play count rises.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "game/flow/BonusController.h"
#include "tests/menus/run/RunScreensFixture.h"

namespace crag {
namespace {

class FailScreenFlowTest : public testing::RunScreensFixture {
 protected:
  [[nodiscard]] std::string TextOf(const char* name) {
    engine::GameObject* object = world().Find(name);
    engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    // A visible placeholder instead of a crash, so a missing object shows up by name in the failed
    // comparison.
    return text ? text->text() : "<missing>";
  }
  // What the hub's end or restart listeners saw, heard after the screens' own listeners.
  struct AtClose {
    // Real counts start at 0, so a -1 left here means that the listener was never called.
    int closingEvents = -1;
    int boosterEvents = -1;
    int playCount = -1;
  };
  engine::Subscription ListenForClose(engine::Event<>& event, std::string_view closingEvent, AtClose& seen) {
    // The result is written through a reference, so the AtClose passed in must live longer than
    // the returned subscription; the caller declares it first for that reason.
    return event.Subscribe([&seen, closingEvent] {
      seen = {Reported(closingEvent), Reported("totalBoostersRemaining"), Stored(CustomSaveParameters::PlayCount)};
    });
  }
};

TEST_F(FailScreenFlowTest, ShowsTheRunsNumbersAndPausesOnceItsIntroHasPlayed) {
  StartRun();
  BonusController* bonus = BonusController::Instance();
  bonus->IncrementCoin(1234);
  bonus->IncrementDiamond(3);
  // Each call counts one flip whatever its argument, so two calls with 0 must show as "2x".
  bonus->IncrementFrontFlips(0);
  bonus->IncrementFrontFlips(0);
  bonus->IncrementAirTime(0);
  FailRun();
  EXPECT_FLOAT_EQ(GameTime::TimeScale(), 0.f);
  EXPECT_EQ(TextOf("FailCause"), "Out of Fuel");
  EXPECT_EQ(TextOf("CoinAmount"), "+ 1,234");
  EXPECT_EQ(TextOf("DiamondAmount"), "3");
  // The distance depends on how the run went, so just the unit at its end is compared.
  EXPECT_EQ(TextOf("Distance").back(), 'm');
  EXPECT_EQ(world().Find("FrontFlips")->transform()->Find("Value")->gameObject()->GetComponent<engine::Text>()->text(),
            "2x");
  EXPECT_EQ(world().Find("AirTime")->transform()->Find("Value")->gameObject()->GetComponent<engine::Text>()->text(),
            "1x");
  EXPECT_FALSE(OnScreen("PauseButton")) << "a failed run has no pause button";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(FailScreenFlowTest, ContinueAndRestartGoThroughTheCurtainOnRealTimeAndReportBeforeTheRunIsCounted) {
  struct Route {
    const char* button;
    std::string_view closingEvent;
    bool runActiveAfter;
  } routes[] = {{"RestartButton", "stageRestart", true}, {"ContinueButton", "stageFail", false}};
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 5);  // the restart button is unlocked
  for (const Route& route : routes) {
    SCOPED_TRACE(route.button);
    // The restart route leaves a new run active, so the second round fails that run; starting one
    // here is needed only in the first round.
    if (!hub->IsRunActive()) StartRun();
    FailRun();
    ASSERT_FLOAT_EQ(GameTime::TimeScale(), 0.f);
    // Counts carry over from one route to the next, so the checks compare with values taken just
    // before the tap.
    const int playsBefore = Stored(CustomSaveParameters::PlayCount);
    const int closingBefore = Reported(route.closingEvent);
    const int boostersBefore = Reported("totalBoostersRemaining");
    AtClose seen;
    engine::Subscription listener =
        ListenForClose(route.runActiveAfter ? hub->OnGameRestart : hub->OnGameEnd, route.closingEvent, seen);

    ASSERT_TRUE(Tap(route.button));
    EXPECT_FLOAT_EQ(GameTime::TimeScale(), 1.f) << "resumed before the curtain";
    EXPECT_TRUE(OnScreen("Curtain"));
    // The second tap may be refused or accepted, but it must not have moved the play count.
    EXPECT_FALSE(Tap(route.button) && Stored(CustomSaveParameters::PlayCount) != playsBefore);
    Seconds(0.2);
    EXPECT_EQ(Stored(CustomSaveParameters::PlayCount), playsBefore) << "the hub is told 0.3 s after the tap";
    // The two waits of 0.2 s enclose the 0.3 s mark: nothing is counted after the first, and
    // everything is done after the second.
    Seconds(0.2);
    EXPECT_EQ(seen.closingEvents, closingBefore + 1);
    EXPECT_EQ(seen.boosterEvents, boostersBefore + 1);
    EXPECT_EQ(seen.playCount, playsBefore) << "reported before the run is counted";
    EXPECT_EQ(Stored(CustomSaveParameters::PlayCount), playsBefore + 1) << "counted once, a second tap did nothing";
    EXPECT_EQ(Reported(route.closingEvent), closingBefore + 1);
    EXPECT_EQ(hub->IsRunActive(), route.runActiveAfter);
    // Leaves time for the curtain and the old screen to go. A restart then shows the pause button,
    // while continuing leads back to the play button.
    Seconds(1.5);
    EXPECT_FALSE(OnScreen("ContinueButton"));
    EXPECT_EQ(OnScreen("PauseButton"), route.runActiveAfter);
    EXPECT_EQ(OnScreen("PlayButton"), !route.runActiveAfter);
  }
  const AnalyticsLogger::Report* boosters = Latest("totalBoostersRemaining");
  ASSERT_NE(boosters, nullptr);
  // The latest report comes from the continue route, which ran last, so its parameters have to
  // name the failed stage.
  EXPECT_EQ(boosters->parameters.dump().find("StageFail") != std::string::npos, true) << boosters->parameters.dump();
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(SaveLoadController::GetFloat(CustomSaveParameters::LevelStartPoint, -1.f), 0.f);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag
