#pragma once
// The device's network reachability, as Application::internetReachability() reports it.
//
// Precedence: ForceOffline (the app's --offline) > a test override > the system's network state. The system
// state is read from the kernel's interface list (/sys/class/net) and cached for a couple of seconds of real
// time, because start-up steps ask every frame. Like the platform it stands in for, it says whether a network
// link is up, not whether a given server answers. Main thread only.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/app/NetworkReachability.h"

namespace engine {

class Reachability {
 public:
  // One network interface as the kernel describes it.
  struct Interface {
    std::string name;
    std::string operState;   // "up", "down", "unknown", "dormant", ...
    bool carrier = false;    // a link is present
    bool loopback = false;
    bool wireless = false;
    bool mobile = false;     // a WWAN modem (carrier data)
  };

  [[nodiscard]] static NetworkReachability Current();

  // --offline: the device reports no network whatever the system says.
  static void ForceOffline(bool offline);
  [[nodiscard]] static bool IsForcedOffline();

  // Tests: pretend the system reports `state`; nullopt returns to the real probe.
  static void SetOverride(std::optional<NetworkReachability> state);

  // True when no network is there by decision (--offline, or a test's NotReachable): web requests then fail at
  // once. A probe that finds no link does not count, since loopback traffic works without one.
  [[nodiscard]] static bool IsSimulatedOffline();

  // An uncached probe of the interfaces under `sysClassNet`.
  [[nodiscard]] static NetworkReachability ProbeSystem(const std::filesystem::path& sysClassNet = "/sys/class/net");
  // Any usable local-area link wins over a modem; loopback and links that are down do not count.
  [[nodiscard]] static NetworkReachability Classify(std::span<const Interface> interfaces);

  static constexpr double kCacheSeconds = 2.0;
};

}  // namespace engine
