#pragma once
// Starts the platform's gaming services once, in the development environment while the debug panel is on and
// in production otherwise; a failure is logged and nothing else happens.

#include <string>

#include "engine/core/Behaviour.h"

namespace crag {

class InitializeGamingServices : public engine::Behaviour {
 public:
  void Start() override;

  std::string devEnvironment = "dev";
  std::string productionEnvironment = "production";
  std::string environmentName;
};

}  // namespace crag
