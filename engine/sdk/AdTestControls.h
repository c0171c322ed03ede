#pragma once
// What a test (or a developer on the debug panel) can make the advertising SDK stand-in do. Read when the call
// they shape is made: a load reads the fill, delay and failure controls, a show the show and close controls.

#include <cstdint>
#include <string>

namespace engine {

// How a shown ad ends when no person is there to close it.
enum class AdCloseMode : std::uint8_t {
  ByUser,         // a person closes it with its close button (the window's default)
  AfterReward,    // closes itself once its display length has run; a rewarded ad grants first (headless default)
  BeforeReward,   // like AfterReward, but the rewarded ad reports its close before its reward
  Early,          // closed at once, before any reward is due: the reward is forfeited
};

struct AdTestControls {
  bool fill = true;                     // false: every load answers "No fill"
  bool failNextLoad = false;            // one-shot: the next load fails with a network error
  double loadDelaySeconds = 0.0;        // real seconds a load takes
  bool neverInitialize = false;         // Initialize never calls back (a hung SDK)
  double expireAfterSeconds = -1.0;     // a loaded ad can no longer be shown this many real seconds after it
                                        // loaded (0: at once); negative: never
  bool failNextShow = false;            // one-shot: the next show fails instead of opening
  AdCloseMode closeMode = AdCloseMode::ByUser;
  bool duplicateCallbacks = false;      // every callback of an ad arrives twice
  bool workerThreadCallbacks = false;   // callbacks arrive on a worker thread instead of the main thread
  std::int64_t paidValueMicros = 4200;  // what each impression earns
  std::string paidCurrencyCode = "USD";

  // Consumes a one-shot flag.
  [[nodiscard]] static bool Take(bool& flag) {
    const bool was = flag;
    flag = false;
    return was;
  }
};

// How long a shown ad stays before it can be closed or pays out, in real seconds.
struct AdDisplaySettings {
  float interstitialCloseDelaySeconds = 2.f;  // the close button appears after this
  float rewardedSeconds = 5.f;                // the countdown that earns the reward
};

}  // namespace engine
