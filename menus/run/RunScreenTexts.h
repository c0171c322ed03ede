#pragma once
// The texts and amounts the run's screens show and report, kept apart from the screens so they can be checked
// on their own.

#include <string>

#include "game/flow/FailCause.h"

namespace crag {

// "1,234" (grouped thousands, no decimals).
[[nodiscard]] std::string GroupedInt(int value);
// Metres as the fail screen writes them: "#" then "m", so 0 reads "m".
[[nodiscard]] std::string MetresText(int metres);
// "+ 1,234".
[[nodiscard]] std::string CoinGainText(int coins);
[[nodiscard]] std::string CountText(int count);  // "3x"
[[nodiscard]] std::string FailCauseText(FailCause cause);
// The locked booster panel's line, for playCount below unlockProgress.
[[nodiscard]] std::string BoosterUnlockText(int playCount, int unlockProgress);

// The coins a rewarded double grants: the lesser of the remote limit and the run's coins, never below 0. A limit
// below 0 (remote values not active) is no limit.
[[nodiscard]] int RewardedCoinAmount(int remoteLimit, int runCoins);

// Seconds rounded to hundredths, halves to even (2.125 -> 2.12, 2.375 -> 2.38).
[[nodiscard]] float HundredthsHalfEven(double seconds);

// One flying coin's share of a burst: amount / coins in single precision, rounded half to even.
[[nodiscard]] int CoinShare(int amount, int coins);

}  // namespace crag
