/*
 * Decides whether the device has a network link, and of which kind. Current checks the forced and
 * overridden answers first and otherwise returns a cached probe. A probe turns each entry of the
 * interface directory into an Interface record, and Classify reduces the records to one value.
 * Settings and cache share one function-local state without a lock.
 */
#include "engine/app/Reachability.h"

#include <chrono>
#include <fstream>
#include <system_error>
#include <vector>

namespace engine {
namespace {

struct ReachabilityState {
  bool forcedOffline = false;
  // "override" is a keyword only in certain positions of a declaration, so it is allowed as a
  // field name.
  std::optional<NetworkReachability> override;
  std::optional<NetworkReachability> cached;
  std::chrono::steady_clock::time_point cachedAt;
};

ReachabilityState& State() {
  static ReachabilityState state;
  return state;
}

// A file that is missing or cannot be read gives an empty string, which matches none of the values
// the probe compares with. Trailing line ends and spaces are cut because those comparisons are
// exact.
std::string ReadFirstLine(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

bool UeventHasDevType(const std::filesystem::path& uevent, std::string_view devType) {
  std::ifstream in(uevent);
  std::string line;
  while (std::getline(in, line)) {
    // The prefix "DEVTYPE=" is 8 characters long. The first such line decides and the rest of the
    // file is not read.
    if (line.rfind("DEVTYPE=", 0) == 0) return std::string_view(line).substr(8) == devType;
  }
  return false;
}

bool IsUsable(const Reachability::Interface& i) {
  if (i.loopback) return false;
  // Virtual links (tunnels, container veths) report "unknown" while they carry traffic.
  return i.operState == "up" || (i.operState == "unknown" && i.carrier);
}

}  // namespace

NetworkReachability Reachability::Current() {
  ReachabilityState& state = State();
  if (state.forcedOffline) return NetworkReachability::NotReachable;
  if (state.override) return *state.override;
  const auto now = std::chrono::steady_clock::now();
  // The steady clock keeps changes to the system time from stretching or cutting short the cache's
  // life. A value 1.5 s old is returned as it is, one 2.1 s old is probed again.
  if (!state.cached || now - state.cachedAt > std::chrono::duration<double>(kCacheSeconds)) {
    state.cached = ProbeSystem();
    state.cachedAt = now;
  }
  return *state.cached;
}

void Reachability::ForceOffline(bool offline) { State().forcedOffline = offline; }

bool Reachability::IsForcedOffline() { return State().forcedOffline; }

// The cached probe is left alone, so clearing the override can bring back the earlier result while
// it is still fresh.
void Reachability::SetOverride(std::optional<NetworkReachability> state) { State().override = state; }

bool Reachability::IsSimulatedOffline() {
  const ReachabilityState& state = State();
  // Comparing an empty optional with a value gives false, so having no override does not count as
  // offline.
  return state.forcedOffline || state.override == NetworkReachability::NotReachable;
}

NetworkReachability Reachability::ProbeSystem(const std::filesystem::path& sysClassNet) {
  std::vector<Interface> interfaces;
  std::error_code ec;
  // With the error code, a directory that cannot be opened yields no entries instead of throwing,
  // and the result is then NotReachable.
  for (const auto& entry : std::filesystem::directory_iterator(sysClassNet, ec)) {
    const std::filesystem::path dir = entry.path();
    Interface i;
    i.name = dir.filename().string();
    i.operState = ReadFirstLine(dir / "operstate");
    i.carrier = ReadFirstLine(dir / "carrier") == "1";
    // ARPHRD_LOOPBACK is 772.
    i.loopback = ReadFirstLine(dir / "type") == "772" || i.name == "lo";
    i.wireless = std::filesystem::exists(dir / "wireless", ec) || std::filesystem::exists(dir / "phy80211", ec);
    i.mobile = UeventHasDevType(dir / "uevent", "wwan") || i.name.rfind("wwan", 0) == 0;
    interfaces.push_back(std::move(i));
  }
  return Classify(interfaces);
}

NetworkReachability Reachability::Classify(std::span<const Interface> interfaces) {
  bool carrierData = false;
  for (const Interface& i : interfaces) {
    if (!IsUsable(i)) continue;
    // The first usable link that is not mobile settles the answer, while a mobile one is only
    // remembered. A modem and a cable that are both up therefore give ViaLocalAreaNetwork in
    // either order.
    if (!i.mobile) return NetworkReachability::ViaLocalAreaNetwork;
    carrierData = true;
  }
  return carrierData ? NetworkReachability::ViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
