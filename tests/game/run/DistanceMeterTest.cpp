// The distance meter: metres driven, the ruler, and the stage checkpoints with their bonus.

#include "tests/game/run/DistanceFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/MetresText.h"

namespace crag::testing {
namespace {

using DistanceMeterTest = DistanceFixture;

TEST_F(DistanceMeterTest, MeasuresTheNewRunVehicleEvenWhenTheStageIsBuiltFirst) {
  StartRun();  // the stage is built before the loader replaces the parked vehicle
  ASSERT_TRUE(meter->IsMeasuring());
  // A meter still holding the parked vehicle's transform would fail here, and the 50.5 m below
  // would not register.
  EXPECT_EQ(meter->VehicleTransform(), loader->Player()->transform());
  DriveTo(50.5f);
  EXPECT_NEAR(meter->CurrentDistance(), 50.5f, 0.01f);
  // The run's statistic drops the fraction that the meter keeps: 50.5 m counts as 50.
  EXPECT_EQ(stats->DistanceTravelled(), 50);
}

TEST_F(DistanceMeterTest, AVehicleBehindTheWorldOriginReadsZero) {
  StartRun();
  // The run starts at z = 5, so z = -3 lies 8 units behind the start; the reading stops at zero
  // instead of going negative.
  loader->Player()->GetComponent<engine::Rigidbody>()->SetPosition({0.f, 2.f, -3.f});
  Frames(2);
  EXPECT_EQ(meter->CurrentDistance(), 0.f);
}

TEST_F(DistanceMeterTest, CheckpointsReachedInOrderPayTheirBonusOnce) {
  StartRun();
  EXPECT_EQ(meter->NextCheckpointDistance(), 100.f);
  DriveTo(101.f);
  EXPECT_EQ(CoinBalance(), 25);
  // Falling back to 99 m and crossing 100 m again pays nothing, because the goal has already moved
  // on to 250 m.
  DriveTo(105.f);
  DriveTo(99.f);
  DriveTo(101.f);
  EXPECT_EQ(CoinBalance(), 25);
  EXPECT_EQ(meter->NextCheckpointDistance(), 250.f);
  DriveTo(260.f);  // the announcement has not gone back to idle: the next one waits
  EXPECT_EQ(CoinBalance(), 25);
  // This fixture gives the meter no animator, so the test itself ends the announcement; a frame
  // later the waiting checkpoint pays 40, and 25 + 40 = 65.
  meter->PlayIdleAnimation();
  Frames(1);
  EXPECT_EQ(CoinBalance(), 65);
  EXPECT_EQ(bonus->Coin(), 65);
  EXPECT_EQ(bonus->LevelBonusCoins(), 65);
  // The stored index counts the checkpoints reached, so it is also the zero-based row of the next
  // goal: 2 points at the 3000 m row.
  EXPECT_EQ(SaveLoadController::GetInt("stage_achievement_index_0", 0), 2);
}

// The bonus is credited and the index stored when the checkpoint is reached, not when its
// announcement finishes. The frames after EndGame() would reveal a second payment.
TEST_F(DistanceMeterTest, ABonusIsKeptWhenTheRunFailsDuringItsAnnouncement) {
  StartRun();
  DriveTo(120.f);
  hub->FailGame(FailCause::DriverDown);
  hub->EndGame();
  Frames(5);
  EXPECT_EQ(CoinBalance(), 25);
  EXPECT_EQ(SaveLoadController::GetInt("stage_achievement_index_0", 0), 1);
}

TEST_F(DistanceMeterTest, TheReachedCheckpointCarriesOverToTheNextRun) {
  StartRun();
  DriveTo(150.f);
  hub->FailGame(FailCause::OutOfFuel);
  hub->RestartGame();
  Frames(1);
  EXPECT_EQ(meter->NextCheckpointDistance(), 250.f);
  EXPECT_NEAR(meter->CurrentDistance(), 0.f, 0.01f);
}

// Index 2 is the table's last row, 3000 m for 500 coins. Each goal past it adds 2000 to both
// numbers: index 3 gives 5000 m and 2500 coins, index 4 gives 7000 m and 4500.
TEST_F(DistanceMeterTest, PastTheTableGoalsComeEvery2000MetresWithGrowingBonuses) {
  struct Case {
    int storedIndex;
    float goal;
    const char* bonus;
    float nextGoal;
  };
  StartRun();
  for (const Case c : {Case{2, 3000.f, "500", 5000.f}, Case{3, 5000.f, "2500", 7000.f},
                       Case{4, 7000.f, "4500", 9000.f}}) {
    SCOPED_TRACE(c.storedIndex);
    SaveLoadController::SetInt("stage_achievement_index_0", c.storedIndex);
    // The index was changed in the middle of a run, so measuring starts again to pick up the goal
    // that belongs to it.
    meter->StartMeasuring();
    EXPECT_EQ(meter->NextCheckpointDistance(), c.goal);
    const int before = CoinBalance();
    // Ends the announcement left by the previous case; while one is up, a passed goal waits and
    // pays nothing.
    meter->PlayIdleAnimation();
    DriveTo(c.goal + 1.f);
    EXPECT_EQ(meter->LevelBonusAmount(), c.bonus);
    EXPECT_EQ(CoinBalance() - before, std::stoi(c.bonus));
    EXPECT_EQ(meter->NextCheckpointDistance(), c.nextGoal);
    DriveTo(0.f);
  }
}

TEST_F(DistanceMeterTest, ARestartHidesTheIconAndShowsTheGroup) {
  StartRun();
  DriveTo(20.f);  // within 400 m of the first goal
  EXPECT_TRUE(checkpointIcon->activeSelf());
  // Hidden by hand so that the check below proves the restart shows it. No frame runs after
  // RestartGame(), so the reset has to happen within that call.
  checkpointGroup->SetActive(false);
  hub->FailGame(FailCause::DriverDown);
  hub->RestartGame();
  EXPECT_FALSE(checkpointIcon->activeSelf());
  EXPECT_TRUE(checkpointGroup->activeSelf());
  EXPECT_FALSE(meter->IsCheckpointReached());
}

TEST_F(DistanceMeterTest, AStageWithoutATableHasNoCheckpoints) {
  meter->stageBonusSoList.clear();
  StartRun();
  DriveTo(500.f);
  EXPECT_EQ(meter->CurrentAchievement(), nullptr);
  EXPECT_FALSE(checkpointGroup->activeSelf());
  EXPECT_EQ(CoinBalance(), 0);
}

TEST(DistanceRuler, ThreeImagesWrapAroundEvery1200Metres) {
  struct Case {
    float metres;
    float x[3];
  };
  // An image covers 400 m and is 100 units wide, so image i sits at i * 100 - (metres mod 1200) /
  // 4 and moves 300 to the right once it reaches -100. At 400 m image 0 goes from -100 to 200; at
  // 2000 m the remainder is 800, a shift of 200, which gives 100, 200 and 0.
  const Case cases[] = {{0.f, {0.f, 100.f, 200.f}},        {399.f, {-99.75f, 0.25f, 100.25f}},
                        {400.f, {200.f, 0.f, 100.f}},      {1199.f, {0.25f, 100.25f, -99.75f}},
                        {1200.f, {0.f, 100.f, 200.f}},     {2000.f, {100.f, 200.f, 0.f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metres);
    float x[3];
    DistanceMeter::RulerPositions(c.metres, 400.f, 100.f, x);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i], c.x[i], 1e-3f) << "image " << i;
  }
}

TEST(MetresTextTable, StaysWithinTheDisplayRange) {
  struct Case {
    int metres;
    const char* text;
  };
  // Both ends are clamped: a negative reads as 0, and 100000 and the largest int read as 99999.
  for (const Case c : {Case{-5, "0 m"}, Case{0, "0 m"}, Case{250, "250 m"}, Case{99999, "99999 m"},
                       Case{100000, "99999 m"}, Case{2147483647, "99999 m"}}) {
    EXPECT_EQ(MetresText::Of(c.metres), c.text);
  }
}

}  // namespace
}  // namespace crag::testing

namespace crag::testing {
namespace {

// The HUD's own announcement clips (assets/anim/DistanceMeter.json) driving the meter's clip events.
class CheckpointAnnouncementTest : public DistanceFixture {
 protected:
  void SetUp() override {
    DistanceFixture::SetUp();
    engine::GameObject* meterObject = meter->gameObject();
    // The meter is off while its labels and animator are attached, so it becomes active again with
    // all of them in place.
    meterObject->SetActive(false);
    const auto label = [&](const char* name) {
      engine::GameObject* object = world().CreateGameObject(name, meterObject->transform());
      object->AddComponent<engine::RectTransform>();
      object->SetActive(false);
      return object->AddComponent<engine::Text>();
    };
    meter->levelCompleteAnimationText = label("LevelCompleteText");
    meter->levelBonusAnimationText = label("LevelBonusText");
    meter->nextAchievementAnimationText = label("NextAchievementText");
    auto* clips = meterObject->AddComponent<engine::Animator>();
    clips->SetController(engine::AnimatorControllerLoader::Load("DistanceMeter"));
    meter->animator = clips;
    meterObject->SetActive(true);
  }
};

TEST_F(CheckpointAnnouncementTest, ACheckpointIsAnnouncedCountedUpAndReArmed) {
  StartRun();
  DriveTo(101.f);
  EXPECT_TRUE(meter->IsCheckpointReached());
  Seconds(0.2);
  EXPECT_TRUE(meter->levelCompleteAnimationText->gameObject()->activeSelf());
  EXPECT_EQ(meter->levelCompleteAnimationText->text(), "Level 1 Complete");
  Seconds(2.0);  // the clip's event has started the count-up, which has run its second
  EXPECT_TRUE(meter->levelBonusAnimationText->gameObject()->activeSelf());
  EXPECT_EQ(meter->levelBonusAnimationText->text(), "Level Bonus +25");
  Seconds(2.5);  // count-up held, then the next goal
  EXPECT_TRUE(meter->nextAchievementAnimationText->gameObject()->activeSelf());
  EXPECT_EQ(meter->nextAchievementAnimationText->text(), "Level 2 : Reach 250 m");
  Seconds(3.0);
  // Nothing here calls PlayIdleAnimation(): the clips themselves bring the meter back to idle,
  // which clears the flag.
  EXPECT_FALSE(meter->IsCheckpointReached());
  EXPECT_FALSE(meter->nextAchievementAnimationText->gameObject()->activeSelf());
  EXPECT_EQ(CoinBalance(), 25);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "Animat"), 0);  // every path, parameter and event is known
}

}  // namespace
}  // namespace crag::testing

namespace crag::testing {
namespace {

// The goal announced after a checkpoint is the whole number of metres the label shows, and it is the goal the
// meter then measures against: a fraction in the table is rounded half away from zero.
TEST_F(CheckpointAnnouncementTest, TheNextGoalIsRoundedToTheWholeMetresAnnounced) {
  struct Case {
    const char* tableDistance;
    const char* announced;
    float goal;
  };
  // 250.5 is the deciding case: rounding half to even would give 250, while half away from zero
  // gives 251.
  const Case cases[] = {{"250.4", "Level 2 : Reach 250 m", 250.f},
                        {"250.5", "Level 2 : Reach 251 m", 251.f},
                        {"250.6", "Level 2 : Reach 251 m", 251.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tableDistance);
    // The case before has stored progress past the first goal; without this reset the run would
    // start at the second goal and 101 m would announce nothing.
    SaveLoadController::SetInt("stage_achievement_index_0", 0);
    stageTable->sheetData[1].distance = c.tableDistance;
    StartRun();
    DriveTo(101.f);
    ASSERT_TRUE(meter->IsCheckpointReached());
    Seconds(4.5);  // counted up, held, announced
    EXPECT_EQ(meter->nextAchievementAnimationText->text(), c.announced);
    EXPECT_FLOAT_EQ(meter->NextCheckpointDistance(), c.goal);
    Seconds(3.0);
    hub->EndGame();
    Frames(2);
  }
}

}  // namespace
}  // namespace crag::testing
