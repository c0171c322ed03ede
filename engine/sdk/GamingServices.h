#pragma once
// The platform's gaming-services layer, as a local stand-in: InitializeAsync with an environment name completes
// (or fails under failNext, or never under neverComplete) on the main thread.

#include <string>

#include "engine/core/WorldSystem.h"
#include "engine/sdk/SdkCallbacks.h"
#include "engine/sdk/SdkTask.h"

namespace engine {

class World;

struct InitializationOptions {
  std::string environmentName;
  InitializationOptions& SetEnvironmentName(std::string name) {
    environmentName = std::move(name);
    return *this;
  }
};

class GamingServices final : public WorldSystem {
 public:
  explicit GamingServices(World& world) : callbacks_(world) {}
  [[nodiscard]] static GamingServices& Current();

  [[nodiscard]] SdkVoidTask InitializeAsync(const InitializationOptions& options);
  [[nodiscard]] bool IsInitialized() const { return initialized_; }
  [[nodiscard]] const std::string& EnvironmentName() const { return environmentName_; }

  [[nodiscard]] SdkTestControls& testControls() { return callbacks_.controls(); }

 private:
  bool initialized_ = false;
  std::string environmentName_;
  SdkCallbacks callbacks_;  // last: callbacks never outlive the fields above
};

}  // namespace engine
