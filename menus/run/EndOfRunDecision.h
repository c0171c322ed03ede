#pragma once
// What closes a run on the fail screen: the double-coins offer, the ad break before an interstitial, or nothing.
// The ad questions are asked in a fixed order and only when their row is reached, because the cooldown test
// restarts the cooldown when it passes.

#include <functional>

namespace crag {

enum class EndOfRunOutcome {
  Nothing,            // buttons interactable at once
  Offer,              // the double-coins offer; declining loads nothing
  OfferThenAdBreak,   // the double-coins offer; declining opens the ad break
  AdBreak,            // the ad break, then an interstitial
};

struct EndOfRunAdQueries {
  std::function<bool()> enoughTimeForInterstitial;
  std::function<bool()> interstitialAvailable;
  std::function<bool()> rewardedAvailable;
  std::function<void()> requestInterstitial;
};

inline constexpr int ManyCoinsAbove = 20000;

// coins: the run's coins; playCount: runs finished before this one; startSession: the first run that may end
// with an interstitial (-1 while remote values are not active).
[[nodiscard]] EndOfRunOutcome DecideEndOfRunAd(int coins, int playCount, int startSession,
                                               const EndOfRunAdQueries& ads);

}  // namespace crag
