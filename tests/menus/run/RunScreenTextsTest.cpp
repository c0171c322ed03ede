/*
 * Feeds fixed numbers to the run screens' text and coin helpers and compares the exact results,
 * with no world or saved state set up.
 */
#include "menus/run/RunScreenTexts.h"

#include <gtest/gtest.h>

namespace crag {
namespace {

TEST(RunScreenTexts, FormatTheFailScreensNumbers) {
  EXPECT_EQ(MetresText(0), "m") << "a distance of 0 formats as an empty number";
  EXPECT_EQ(MetresText(1234), "1234m");
  EXPECT_EQ(CoinGainText(0), "+ 0");
  EXPECT_EQ(CoinGainText(1234567), "+ 1,234,567");
  EXPECT_EQ(GroupedInt(999), "999");
  EXPECT_EQ(GroupedInt(3000), "3,000");
  EXPECT_EQ(CountText(3), "3x");
  EXPECT_EQ(FailCauseText(FailCause::DriverDown), "Driver Down");
  EXPECT_EQ(FailCauseText(FailCause::OutOfFuel), "Out of Fuel");
}

TEST(RunScreenTexts, CountTheGamesLeftBeforeTheBoostersUnlock) {
  // The game in hand is left out of the count: 0 of 2 gives 2 - 0 - 1 = 1, and at 1 of 2 nothing
  // remains, so the wording changes.
  EXPECT_EQ(BoosterUnlockText(0, 2), "Play 1 more game(s) to unlock");
  EXPECT_EQ(BoosterUnlockText(1, 2), "Continue to unlock");
  EXPECT_EQ(BoosterUnlockText(0, 5), "Play 4 more game(s) to unlock");
}

TEST(RunScreenTexts, TheRewardedCoinsNeverGoNegative) {
  struct Case {
    // A limit of 0 really means no coins, unlike -1, and a negative coin amount is raised to 0.
    int limit, coins, expected;
  } cases[] = {
      {3000, 5000, 3000}, {3000, 3000, 3000}, {3000, 1200, 1200}, {3000, 0, 0},
      {-1, 4321, 4321},  // remote values not active: no limit, never -1 coins
      {-1, 0, 0},        {0, 500, 0},       {100, -5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RewardedCoinAmount(c.limit, c.coins), c.expected) << c.limit << " / " << c.coins;
  }
}

TEST(RunScreenTexts, RoundHalvesToEven) {
  // 2.125 and 2.375 are exact in binary, so both are true ties: 212.5 goes to 212 and 237.5 to
  // 238.
  EXPECT_FLOAT_EQ(HundredthsHalfEven(2.125), 2.12f);
  EXPECT_FLOAT_EQ(HundredthsHalfEven(2.375), 2.38f);
  EXPECT_FLOAT_EQ(HundredthsHalfEven(2.3), 2.3f);
  struct Case {
    int amount, expected;
  } shares[] = {{35, 2}, {10, 0}, {30, 2}, {50, 2}, {9, 0}, {0, 0}, {400, 20}};
  for (const Case& c : shares) EXPECT_EQ(CoinShare(c.amount, 20), c.expected) << c.amount;
  // A divisor of 0 yields 0.
  EXPECT_EQ(CoinShare(100, 0), 0);
}

}  // namespace
}  // namespace crag
