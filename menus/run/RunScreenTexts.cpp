/*
 * Stateless helpers that turn a run's numbers into display strings and rounded amounts.
 */
#include "menus/run/RunScreenTexts.h"

#include <algorithm>
#include <cmath>

#include "engine/io/NumberFormat.h"

namespace crag {

std::string GroupedInt(int value) { return engine::FormatNumber(value, "n0"); }

std::string MetresText(int metres) { return engine::FormatNumber(metres, "#") + "m"; }

std::string CoinGainText(int coins) { return "+ " + GroupedInt(coins); }

std::string CountText(int count) { return std::to_string(count) + "x"; }

std::string FailCauseText(FailCause cause) {
  // Any cause other than DriverDown reads as out of fuel.
  return cause == FailCause::DriverDown ? "Driver Down" : "Out of Fuel";
}

std::string BoosterUnlockText(int playCount, int unlockProgress) {
  // For an unlock at 5, a play count of 2 leaves 2 more games, and a play count of 4 leaves 0 and
  // gives the continue line.
  const int remaining = unlockProgress - playCount - 1;
  if (remaining == 0) return "Continue to unlock";
  return "Play " + std::to_string(remaining) + " more game(s) to unlock";
}

int RewardedCoinAmount(int remoteLimit, int runCoins) {
  const int amount = remoteLimit < 0 ? runCoins : std::min(remoteLimit, runCoins);
  return std::max(amount, 0);
}

float HundredthsHalfEven(double seconds) {
  return static_cast<float>(std::nearbyint(seconds * 100.0) / 100.0);
}

int CoinShare(int amount, int coins) {
  if (coins <= 0) return 0;
  // 10 over 4 coins is 2.5 and rounds to 2, so the shares need not add up to the amount.
  return static_cast<int>(std::nearbyint(static_cast<float>(amount) / static_cast<float>(coins)));
}

}  // namespace crag
