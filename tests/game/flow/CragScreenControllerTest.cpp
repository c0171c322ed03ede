/*
 * Checks which screens are up as a run starts, fails, restarts and ends. The hub's events drive
 * the screen flow, which swaps some screens at once and others after a delay. Several tests
 * therefore start a new run while a delayed change is pending and wait until its time has passed.
 */
#include "game/flow/CragScreenController.h"

#include <gtest/gtest.h>

#include "framework/saveload/CustomSaveParameters.h"
#include "game/flow/GameTime.h"
#include "tests/game/flow/ScreenFlowFixture.h"

namespace crag {
namespace {

class CragScreenControllerTest : public testing::ScreenFlowFixture {
 protected:
  void SetUp() override { MakeScreenFlow(); }
};

TEST_F(CragScreenControllerTest, TheGarageComesFirstAndARunSwapsItForTheInGameScreen) {
  EXPECT_TRUE(Shown("Garage"));
  EXPECT_FALSE(Shown("InGame"));
  hub->StartGame();
  EXPECT_FALSE(Shown("Garage"));
  EXPECT_TRUE(Shown("InGame"));
}

TEST_F(CragScreenControllerTest, AnEmptyTankShowsTheFailScreenAtOnceADriverDownAfterTwoAndAHalfRealSeconds) {
  hub->StartGame();
  hub->FailGame(FailCause::OutOfFuel);
  EXPECT_TRUE(Shown("Fail"));

  hub->RestartGame();
  // A restart does not remove the fail screen, so without this line the check for its absence
  // below would find the old one.
  screens->UnloadScreen(flow->failScreen.get(), false);  // the fail screen closes itself
  hub->FailGame(FailCause::DriverDown);
  GameTime::SetTimeScale(0.f);  // real time: the delay runs while the game is paused
  // 2.4 s is just under the delay of 2.5 s, and the next 0.15 s leads to 2.55 s, just past it.
  Seconds(2.4);
  EXPECT_FALSE(Shown("Fail"));
  Seconds(0.15);
  EXPECT_TRUE(Shown("Fail"));
}

TEST_F(CragScreenControllerTest, ARestartKeepsTheInGameScreenAndLeavesTheFailScreenToItself) {
  hub->StartGame();
  hub->FailGame(FailCause::OutOfFuel);
  hub->RestartGame();
  Seconds(1.0);
  EXPECT_TRUE(Shown("InGame"));
  EXPECT_TRUE(Shown("Fail"));
}

TEST_F(CragScreenControllerTest, EndingLoadsTheGarageAtOnceAndDropsTheInGameScreenAFifthOfASecondLater) {
  hub->StartGame();
  hub->FailGame(FailCause::OutOfFuel);
  screens->UnloadScreen(flow->failScreen.get(), false);
  hub->EndGame();
  EXPECT_TRUE(Shown("Garage"));
  EXPECT_TRUE(Shown("InGame"));
  // Just over the 0.2 s after which the in-game screen is dropped.
  Seconds(0.25);
  EXPECT_FALSE(Shown("InGame"));
}

TEST_F(CragScreenControllerTest, AFailScreenStillWaitingForItsDelayNeverAppearsInTheNextRun) {
  hub->StartGame();
  hub->FailGame(FailCause::DriverDown);
  Seconds(1.0);
  hub->RestartGame();  // restarted from the pause screen before the fail screen came up
  // Four seconds after the failure the 2.5 s delay is long over, so a fail screen left pending
  // would have come up.
  Seconds(3.0);
  EXPECT_FALSE(Shown("Fail"));
  EXPECT_TRUE(Shown("InGame"));
}

TEST_F(CragScreenControllerTest, ARunStartedRightAfterAnEndKeepsItsInGameScreen) {
  hub->StartGame();
  hub->EndGame();
  hub->StartGame();
  // Outlasts the 0.2 s removal that the end had set going; it must not take away the new run's
  // screen.
  Seconds(0.5);
  EXPECT_TRUE(Shown("InGame"));
  EXPECT_FALSE(Shown("Garage"));
}

TEST_F(CragScreenControllerTest, TheSelectedVehicleIsRememberedAndAFreshInstallStartsWithTheFirst) {
  EXPECT_EQ(flow->currentPlayer, 0);
  flow->OnPlayerSelected.Invoke(2);
  EXPECT_EQ(flow->currentPlayer, 2);
  EXPECT_EQ(Stored(CustomSaveParameters::VehicleIndex), 2);
  // The new world builds its flow from nothing, so the 2 can only come from the saved index.
  RestartWorld();
  MakeScreenFlow();
  EXPECT_EQ(flow->currentPlayer, 2);
}

}  // namespace
}  // namespace crag
