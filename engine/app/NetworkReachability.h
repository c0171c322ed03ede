#pragma once
// How the device reaches the internet. The numeric values are the ones game code compares against (0, 1, 2).

#include <cstdint>

namespace engine {

enum class NetworkReachability : std::uint8_t {
  NotReachable = 0,
  ViaCarrierDataNetwork = 1,
  ViaLocalAreaNetwork = 2,
};

}  // namespace engine
