#pragma once
// The plain values the advertising SDK stand-in hands across its interface.

#include <cstdint>
#include <string>

namespace engine {

enum class AdFormat : std::uint8_t { Interstitial, Rewarded };

// A request for an ad. The game sets nothing on it; the type keeps the SDK's call shape.
struct AdRequest {};

// Why a load or a show failed.
struct AdError {
  int code = 0;
  std::string message;
};

// What an impression earned: an amount in millionths of the currency unit, and the currency's code.
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
};

// What a rewarded ad grants once it has been watched to the end.
struct Reward {
  std::string type = "reward";
  double amount = 1.0;
};

struct AdInitializationStatus {
  bool ready = true;
};

}  // namespace engine
