/*
 * Walks a short table from the top and returns at the first row that fits, asking the ad queries
 * on the way.
 */
#include "menus/run/EndOfRunDecision.h"

namespace crag {

EndOfRunOutcome DecideEndOfRunAd(int coins, int playCount, int startSession, const EndOfRunAdQueries& ads) {
  const bool enoughTime = ads.enoughTimeForInterstitial();
  // Strictly above: 20000 coins are not many, 20001 are.
  const bool manyCoins = coins > ManyCoinsAbove;
  // On the first eligible run a missing interstitial is requested, and its availability is asked
  // again below.
  if (playCount == startSession && !ads.interstitialAvailable()) ads.requestInterstitial();
  if (playCount < startSession) return EndOfRunOutcome::Nothing;
  if (!enoughTime) return manyCoins ? EndOfRunOutcome::Offer : EndOfRunOutcome::Nothing;
  if (!ads.interstitialAvailable()) return EndOfRunOutcome::Nothing;
  if (manyCoins && ads.rewardedAvailable()) return EndOfRunOutcome::OfferThenAdBreak;
  return EndOfRunOutcome::AdBreak;
}

}  // namespace crag
