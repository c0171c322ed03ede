/*
 * Drives AirTimeFlipBonus through whole jumps by hand: the tests write the grounded and landed
 * flags and the rotation of a car without a configuration, run 0.02 s frames, then read what was
 * paid. Air time climbs the rows of a small table as its thresholds pass, and flips are recognised
 * from the roll angle seen frame by frame. Payouts show up in two places, the run counters and the
 * saved coin balance, which must agree. The last two tests need no world and check how table rows
 * take in their seconds and coins.
 */
#include "game/vehicle/AirTimeFlipBonus.h"
#include "game/vehicle/BonusDataSO.h"

#include <memory>
#include <vector>

#include <ostream>

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/vehicle/carController.h"
#include "tests/game/vehicleextras/RunExtrasFixture.h"

namespace crag {
namespace {

FlipBonusVO Flip(const char* name, int coin) {
  FlipBonusVO row;
  row._bonusName = name;
  row._coin = coin;
  return row;
}

AirBonusVO Air(const char* name, int coin, const char* seconds) {
  AirBonusVO row;
  row._bonusName = name;
  row._coin = coin;
  row.SetAirTime(seconds);
  return row;
}

class AirTimeFlipBonusTest : public testing::RunExtrasFixture {
 protected:
  void SetUp() override {
    table = std::make_unique<BonusDataSO>();
    // The first two thresholds lie a single 0.02 s step apart, so one tier can fall due on the
    // frame right after another. One is written with a comma and one with a point, so the jump
    // tests depend on both spellings. All three rows together pay 10 + 30 + 50 = 90.
    table->airTimeData = {Air("Air x1", 10, "0,5"), Air("Air x2", 30, "0.52"), Air("Air x3", 50, "1")};
    table->backFlipData = {Flip("Back x1", 100), Flip("Back x2", 200)};
    table->frontFlipData = {Flip("Front x1", 150), Flip("Front x2", 300)};
    engine::GameObject* vehicle = world().CreateGameObject("Vehicle");
    car = vehicle->AddComponent<carController>();  // no configuration: it stays still, we set its state
    // Only the table is handed over; the car that the bonus watches is the one on the same object.
    bonus = vehicle->AddComponent<AirTimeFlipBonus>();
    bonus->bonusConfig = table.get();
    // Without this flag no jump below would earn a tier, since air time counts only after a first
    // landing. The frame run on the ground then gives each test a settled start.
    car->hasLanded = true;
    car->grounded = true;
    Frames(1);
  }

  // Rolls the body to `degrees` about x, then one fixed step.
  void RollTo(float degrees) {
    car->transform()->SetRotation(engine::Quaternion::Euler(degrees, 0.f, 0.f));
    Frames(1);
  }
  // A whole roll in steps of `step` degrees, in the air, ending upright.
  void Roll(float from, float to, float step) {
    // The rotation is set outright, so the bonus sees the turn as a series of poses, and too large
    // a step loses the flip. Steps of 10 are exact in a float, so the end angle is included: 0 to
    // 360 takes 37 frames, 0.74 s, which also passes the air-time rows at 0.5 and 0.52 s. The car
    // is left off the ground, so a second call continues the same jump.
    car->grounded = false;
    for (float d = from; step > 0.f ? d <= to : d >= to; d += step) RollTo(d);
  }

  std::unique_ptr<BonusDataSO> table;
  carController* car = nullptr;
  AirTimeFlipBonus* bonus = nullptr;
};

TEST_F(AirTimeFlipBonusTest, TiersPayTheRunCountersAndTheCoinBalanceTheSameAmount) {
  car->grounded = false;
  Frames(25);  // 0.5 s in the air: tier 1
  EXPECT_EQ(bonus->airTimeTier, 1);
  EXPECT_EQ(counters->NumAirTimeCoins(), 10);
  Frames(1);  // 0.52 s: the next threshold one step later pays tier 2
  EXPECT_EQ(bonus->airTimeTier, 2);
  EXPECT_EQ(counters->NumAirTimeCoins(), 40);
  EXPECT_EQ(counters->Coin(), 40);
  EXPECT_EQ(counters->NumAirTime(), 2);
  EXPECT_EQ(CoinBalance(), 40);
  EXPECT_FALSE(SaveLoadController::HasKey("Coin"));  // nothing goes to a key the balance does not read
}

TEST_F(AirTimeFlipBonusTest, EachJumpStartsFromTheFirstTierAndEqualTiersAreAllPaid) {
  for (int jump = 0; jump < 3; ++jump) {
    car->grounded = false;
    // 25 frames make 0.5 s, one step short of the second row, so each jump pays 10. The single
    // frame on the ground is what clears the tier and the time.
    Frames(25);
    car->grounded = true;
    Frames(1);
    EXPECT_EQ(bonus->airTimeTier, 0);
    EXPECT_EQ(bonus->airTime, 0.f);
  }
  EXPECT_EQ(counters->NumAirTimeCoins(), 30);
  EXPECT_EQ(CoinBalance(), 30);
}

TEST_F(AirTimeFlipBonusTest, AJumpPastTheLastRowEarnsNoFurtherTiers) {
  car->grounded = false;
  Frames(200);  // 4 s in the air
  EXPECT_EQ(bonus->airTimeTier, 3);
  EXPECT_EQ(counters->NumAirTimeCoins(), 90);
  EXPECT_EQ(CoinBalance(), 90);
}

struct AirCase {
  const char* name;
  bool landedOnce;
  bool driverDown;
  bool runFailed;
  float timeScale;
  int expectedTier;
};

// GoogleTest finds this overload by argument type and names the case with it, instead of dumping
// the bytes of the struct.
void PrintTo(const AirCase& c, std::ostream* os) { *os << c.name; }

class AirTimeCaseTest : public AirTimeFlipBonusTest, public ::testing::WithParamInterface<AirCase> {};

TEST_P(AirTimeCaseTest, AirTimeCountsOnlyAfterTheFirstLandingWithTheDriverUpAndTheGameRunning) {
  const AirCase c = GetParam();
  car->hasLanded = c.landedOnce;
  if (c.runFailed) hub->FailGame(FailCause::DriverDown);
  bonus->TickAirTime(true, false);  // start from a clean count
  car->grounded = false;
  engine::Time::SetTimeScale(c.timeScale);
  // 30 frames are 0.6 s, past 0.5 and 0.52 but short of 1, so a jump that counts ends at tier 2.
  for (int i = 0; i < 30; ++i) {
    // This tick clears the count before every frame, so no more than one step of air time ever
    // builds up.
    if (c.driverDown) bonus->TickAirTime(false, true);
    Frames(1);
  }
  EXPECT_EQ(bonus->airTimeTier, c.expectedTier) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, AirTimeCaseTest,
                         ::testing::Values(AirCase{"in the air", true, false, false, 1.f, 2},
                                           AirCase{"before the first landing", false, false, false, 1.f, 0},
                                           AirCase{"paused", true, false, false, 0.f, 0},
                                           AirCase{"driver down", true, true, false, 1.f, 0},
                                           AirCase{"wheels up after the run failed", true, false, true, 1.f, 0}));

TEST_F(AirTimeFlipBonusTest, ABackwardRollIsABackFlipPaidIntoCountersAndBalance) {
  // The turn stops at -320 and the flip has counted by then. Its 33 frames are 0.66 s in the air,
  // worth 10 + 30 coins more, so the balance is compared with the counters' total and not with
  // 100.
  Roll(0.f, -320.f, -10.f);
  EXPECT_EQ(counters->NumBackFlips(), 1);
  EXPECT_EQ(counters->NumBackFlipCoins(), 100);
  EXPECT_EQ(counters->NumFrontFlips(), 0);
  EXPECT_EQ(CoinBalance(), counters->Coin());
}

TEST_F(AirTimeFlipBonusTest, AForwardRollIsAFrontFlipAndTheSecondOfAJumpPaysTheSecondRow) {
  Roll(0.f, 360.f, 10.f);
  Roll(360.f, 720.f, 10.f);
  EXPECT_EQ(counters->NumFrontFlips(), 2);
  EXPECT_EQ(counters->NumFrontFlipCoins(), 150 + 300);
  EXPECT_EQ(bonus->jumpFrontFlips, 2);
  car->grounded = true;  // landing: the next jump starts again at the first row
  RollTo(0.f);
  // Landing clears the count of the jump but keeps the total of the run.
  EXPECT_EQ(bonus->totalFrontFlips, 2);
  EXPECT_EQ(bonus->frontFlipCount, 0);
  Roll(0.f, 360.f, 10.f);
  EXPECT_EQ(counters->NumFrontFlipCoins(), 450 + 150);
  EXPECT_EQ(CoinBalance(), counters->Coin());  // with the air time of the three rolls
}

TEST_F(AirTimeFlipBonusTest, AWreckTumblingOnAfterTheRunFailedEarnsNoFlip) {
  hub->FailGame(FailCause::DriverDown);
  // The roll lasts long enough for two air-time rows, so the zero balance rules out air-time pay
  // as well as flip pay.
  Roll(0.f, 360.f, 10.f);
  EXPECT_EQ(counters->NumFrontFlips(), 0);
  EXPECT_EQ(CoinBalance(), 0);
}

TEST_F(AirTimeFlipBonusTest, FlipsPastTheTablePayItsLastRow) {
  for (int i = 0; i < 4; ++i) Roll(360.f * static_cast<float>(i), 360.f * static_cast<float>(i + 1), 10.f);
  EXPECT_EQ(counters->NumFrontFlips(), 4);
  EXPECT_EQ(counters->NumFrontFlipCoins(), 150 + 300 + 300 + 300);
}

TEST_F(AirTimeFlipBonusTest, SnappingStraightBackToUprightLosesTheFlip) {
  car->grounded = false;
  for (float d : {0.f, 90.f, 200.f, 230.f}) RollTo(d);
  EXPECT_EQ(bonus->flipState, 5);
  // This leap skips 130 degrees of the turn, so the state drops back to the start instead of
  // completing. The same turn in steps of 10 does count.
  RollTo(360.f);  // from upside down past 0.5 to upright in one step
  EXPECT_EQ(bonus->flipState, 1);
  EXPECT_EQ(counters->NumFrontFlips(), 0);
}

TEST_F(AirTimeFlipBonusTest, WithoutABonusTableFlipsPayNothingAndWarnOnce) {
  bonus->bonusConfig = nullptr;
  Roll(0.f, 360.f, 10.f);
  Roll(360.f, 720.f, 10.f);
  // The air-time rows are in the same absent table, so the 1.48 s of these two rolls pay nothing
  // either.
  EXPECT_EQ(counters->Coin(), 0);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "front-flip bonus table"), 1);
}

TEST(AirBonusVOTest, TheSecondsAcceptACommaOrAPointAndRejectWhatIsNoNumber) {
  struct Case {
    const char* text;
    float seconds;
  };
  for (const Case c : {Case{"1,5", 1.5f}, Case{"1.5", 1.5f}, Case{" 2 ", 2.f}, Case{"0,25", 0.25f}}) {
    AirBonusVO row;
    row.SetAirTime(c.text);
    EXPECT_FLOAT_EQ(row.airTime, c.seconds) << c.text;
    EXPECT_EQ(row.AirTime(), c.text);
  }
  engine::LogCapture capture;
  AirBonusVO bad;
  bad.SetAirTime("soon");
  EXPECT_FALSE(bad.airTime < 1e30f);  // out of reach, never a tier of 0 s
  EXPECT_TRUE(capture.Contains("can never be reached"));
}

// A tier that would pay more than one award may give pays nothing, so the run's coin counter cannot overflow.
TEST(BonusDataSOTest, TierCoinsBeyondOneAwardPayNothingWithOneWarning) {
  struct Case {
    const char* coin;
    int paid;
  };
  for (const Case c : {Case{"2147483647", 0}, Case{"-100", 0}, Case{"1e20", 0}, Case{"1000", 1000}}) {
    SCOPED_TRACE(c.coin);
    engine::LogCapture capture;
    BonusDataSO table;
    table.SetName("bonus_test");
    // The coin goes into the JSON unquoted, so 1e20 arrives as a floating-point number that no int
    // can hold, while 2147483647 still fits an int and is refused all the same.
    const std::string row = std::string(R"({"BonusName": "Flip", "Coin": )") + c.coin + "}";
    from_json(engine::Json::parse(R"({"frontFlipData": [)" + row + R"(], "backFlipData": [)" + row +
                                  R"(], "airTimeData": [{"BonusName": "Air", "AirTime": "1", "Coin": )" + c.coin + "}]}"),
              table);
    EXPECT_EQ(table.frontFlipData.front().Coin(), c.paid);
    EXPECT_EQ(table.backFlipData.front().Coin(), c.paid);
    EXPECT_EQ(table.airTimeData.front().Coin(), c.paid);
    // All three lists hold the same bad row, yet loading the table gives one warning, not three.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.paid == 0 ? 1 : 0);
  }
}

}  // namespace
}  // namespace crag
