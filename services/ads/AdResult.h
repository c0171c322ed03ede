#pragma once
// The state of the latest request of one ad kind, as the ad controller reports it to the screens.

#include <cstdint>
#include <string_view>

namespace crag {

enum class AdResult : std::int32_t {
  Initialize = 0,    // a show was requested and nothing has been reported since
  Loaded = 1,        // an ad of the kind finished loading
  Opening = 2,       // the ad covers the screen
  FailedToLoad = 3,
  FailedToShow = 4,
  Rewarded = 5,      // rewarded: the user earned the reward; interstitial: it was closed after it was shown
  Skipped = 6,       // rewarded only: closed without the reward
};

[[nodiscard]] constexpr std::string_view ToString(AdResult result) {
  constexpr std::string_view names[] = {"Initialize",   "Loaded",   "Opening", "FailedToLoad",
                                        "FailedToShow", "Rewarded", "Skipped"};
  const auto index = static_cast<std::int32_t>(result);
  return index >= 0 && index < 7 ? names[index] : std::string_view("Unknown");
}

}  // namespace crag
