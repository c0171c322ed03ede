#pragma once
// What the remote-configuration reader knows in the current world: whether the values are ready, the asset
// defaults (the fallback for a remote value that cannot be read as its kind), and which keys were already
// reported as unreadable (one error line per key and run).

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/WorldSystem.h"

namespace crag {

class RemoteConfigState final : public engine::WorldSystem {
 public:
  [[nodiscard]] static RemoteConfigState& Current();

  bool isReady = false;
  std::map<std::string, std::string, std::less<>> defaults;

  // True the first time a key is reported.
  bool FirstReport(std::string_view key) { return reported.emplace(key).second; }

 private:
  std::set<std::string, std::less<>> reported;
};

}  // namespace crag
