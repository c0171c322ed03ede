// The best-distance marker: the best is the distance driven, stored at the run's end, pause and restart, and a
// stored record is never wiped.

#include "tests/game/run/DistanceFixture.h"

namespace crag::testing {
namespace {

class HighScoreTest : public DistanceFixture {
 protected:
  void SetUp() override {
    // The base must run first: MakeHighScore() hands the marker the meter that the base creates.
    DistanceFixture::SetUp();
    MakeHighScore();
  }

  // The best of the stage and vehicle being played, as stored.
  [[nodiscard]] float StoredBest() const { return stats->GetThemeStat(-1.f); }
  void StoreBest(float metres) {
    // Tests store a best before any run has started, so the keys are built here first.
    stats->BuildKeys(0);
    stats->SaveThemeStat(metres);
  }
};

TEST_F(HighScoreTest, TheBestIsTheDistanceDriven) {
  StartRun();
  EXPECT_TRUE(highScore->HasNoBest());
  DriveTo(250.4f);
  hub->FailGame(FailCause::OutOfFuel);
  EXPECT_EQ(highScore->Best(), 250.f);
  EXPECT_EQ(StoredBest(), 250.f);
}

TEST_F(HighScoreTest, ANewRecordIsAnnouncedOnceTheRunReachesTheStoredBest) {
  StoreBest(250.f);
  StartRun();
  EXPECT_FALSE(highScore->HasNoBest());
  // 249.5 would round up to 250, so the announcement goes by the exact distance. The stored best
  // drops the fraction: 300.7 becomes 300.
  DriveTo(249.5f);
  EXPECT_FALSE(highScore->IsNewHighScoreShown());
  DriveTo(250.2f);
  EXPECT_TRUE(highScore->IsNewHighScoreShown());
  DriveTo(300.7f);
  hub->FailGame(FailCause::DriverDown);
  EXPECT_EQ(StoredBest(), 300.f);
}

TEST_F(HighScoreTest, AShortRunKeepsTheRecord) {
  StoreBest(800.f);
  StartRun();
  DriveTo(120.f);
  hub->FailGame(FailCause::DriverDown);
  hub->EndGame();
  EXPECT_EQ(StoredBest(), 800.f);
}

TEST_F(HighScoreTest, PausingStoresTheBestSoFar) {
  StartRun();
  DriveTo(75.5f);
  hub->PauseGame();
  // Stored while the run is still going, without a fail or an end.
  EXPECT_EQ(StoredBest(), 75.f);
  hub->ResumeGame();
}

TEST_F(HighScoreTest, ADamagedStoredBestReadsAsNone) {
  // An out-of-range stored value counts as no best at all, whereas a run that goes too far is cut
  // to MaxBest.
  StoreBest(2'000'000.f);
  StartRun();
  EXPECT_TRUE(highScore->HasNoBest());
  EXPECT_EQ(highScore->Best(), 0.f);
}

TEST_F(HighScoreTest, ARunBeyondTheDisplayKeepsItsLargestBest) {
  StoreBest(50'000.f);
  StartRun();
  DriveTo(100'500.f);
  hub->FailGame(FailCause::OutOfFuel);
  EXPECT_EQ(StoredBest(), static_cast<float>(HighScore::MaxBest));
}

TEST_F(HighScoreTest, ANewRunAfterTheGarageCanAnnounceARecordAgain) {
  StartRun();
  DriveTo(100.5f);
  hub->FailGame(FailCause::DriverDown);
  hub->EndGame();
  Frames(2);
  StartRun();
  // The new start must leave the flag cleared; 101.5 m then beats the 100 m stored by the first
  // run.
  EXPECT_FALSE(highScore->IsNewHighScoreShown());
  DriveTo(101.5f);
  EXPECT_TRUE(highScore->IsNewHighScoreShown());
}

}  // namespace
}  // namespace crag::testing
