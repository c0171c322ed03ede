/*
 * Tests the choice of what follows a run as a plain function of coins, play count, start session
 * and four ad queries. The queries are callbacks, so a fake can answer them and record the order
 * in which they were asked. That record matters as much as the outcome, because the cooldown must
 * be asked exactly once and before the rest.
 */
#include "menus/run/EndOfRunDecision.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace crag {
namespace {

// The three flags are the fixed answers, in the order used by the brace lists below; calls
// collects one entry per query.
struct FakeAds {
  bool enoughTime = false;
  bool interstitial = false;
  bool rewarded = false;
  std::vector<std::string> calls;

  // The callbacks hold a pointer to this object, so it has to outlive them. Their order is
  // cooldown, interstitial, rewarded, request.
  EndOfRunAdQueries Queries() {
    return {[this] { calls.push_back("T"); return enoughTime; },
            [this] { calls.push_back("I"); return interstitial; },
            [this] { calls.push_back("R"); return rewarded; },
            [this] { calls.push_back("request"); }};
  }
};

struct Row {
  const char* what;
  bool enoughTime;
  int coins;
  bool interstitial;
  bool rewarded;
  EndOfRunOutcome expected;
};

TEST(EndOfRunDecision, FollowsTheTableOnceTheStartSessionIsReached) {
  const Row rows[] = {
      {"no cooldown, many coins, nothing loaded", false, 20001, false, false, EndOfRunOutcome::Offer},
      {"no cooldown, many coins, all loaded", false, 50000, true, true, EndOfRunOutcome::Offer},
      {"cooldown over, many coins, both loaded", true, 20001, true, true, EndOfRunOutcome::OfferThenAdBreak},
      {"cooldown over, many coins, no rewarded", true, 20001, true, false, EndOfRunOutcome::AdBreak},
      {"cooldown over, exactly 20000 coins", true, 20000, true, true, EndOfRunOutcome::AdBreak},
      {"cooldown over, few coins", true, 12, true, false, EndOfRunOutcome::AdBreak},
      {"cooldown over, no interstitial", true, 90000, false, true, EndOfRunOutcome::Nothing},
      {"no cooldown, exactly 20000 coins", false, 20000, true, true, EndOfRunOutcome::Nothing},
      {"no cooldown, no coins", false, 0, true, true, EndOfRunOutcome::Nothing},
  };
  // Play count 5 is past start session 3 in each row. The coin limit is exclusive: 20001 earns an
  // offer, 20000 does not.
  for (const Row& row : rows) {
    FakeAds ads{row.enoughTime, row.interstitial, row.rewarded, {}};
    EXPECT_EQ(DecideEndOfRunAd(row.coins, 5, 3, ads.Queries()), row.expected) << row.what;
    ASSERT_FALSE(ads.calls.empty()) << row.what;
    EXPECT_EQ(ads.calls.front(), "T") << row.what << ": the cooldown is asked first";
    EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "T"), 1) << row.what << ": and only once";
    EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "request"), 0) << row.what;
  }
}

TEST(EndOfRunDecision, BeforeTheStartSessionNothingIsShownButTheCooldownIsStillAsked) {
  FakeAds ads{true, true, true, {}};
  // Play 1 comes before session 3, so even 90000 coins and loaded ads lead to nothing.
  EXPECT_EQ(DecideEndOfRunAd(90000, 1, 3, ads.Queries()), EndOfRunOutcome::Nothing);
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"T"}));
}

TEST(EndOfRunDecision, OnTheStartSessionAMissingInterstitialIsRequestedAndTheDecisionGoesOn) {
  // Play count and start session are both 3. The request does not change the fake's answer, so the
  // interstitial is still missing and ten coins are too few for an offer.
  FakeAds missing{true, false, false, {}};
  EXPECT_EQ(DecideEndOfRunAd(10, 3, 3, missing.Queries()), EndOfRunOutcome::Nothing);
  EXPECT_EQ(std::count(missing.calls.begin(), missing.calls.end(), "request"), 1);

  FakeAds loaded{true, true, false, {}};
  EXPECT_EQ(DecideEndOfRunAd(10, 3, 3, loaded.Queries()), EndOfRunOutcome::AdBreak);
  EXPECT_EQ(std::count(loaded.calls.begin(), loaded.calls.end(), "request"), 0);
}

TEST(EndOfRunDecision, AnInactiveStartSessionNeverHoldsTheDecisionBack) {
  FakeAds ads{false, false, false, {}};
  // A start session of -1 switches the wait off, so even play count 0 reaches the coin check.
  EXPECT_EQ(DecideEndOfRunAd(30000, 0, -1, ads.Queries()), EndOfRunOutcome::Offer);
}

}  // namespace
}  // namespace crag
