#pragma once
// Whether the device reports a way to the internet (carrier data or a local network); see Reachability.

#include "engine/app/Application.h"

namespace engine {

[[nodiscard]] inline bool DeviceOnline() {
  return Application::internetReachability() != NetworkReachability::NotReachable;
}

}  // namespace engine
