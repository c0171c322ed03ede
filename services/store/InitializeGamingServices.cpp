/*
 * Picks the environment name from the debug panel's state, then starts the gaming services
 * asynchronously, so Start returns before the outcome is known.
 */
#include "services/store/InitializeGamingServices.h"

#include "engine/log/Log.h"
#include "engine/sdk/GamingServices.h"
#include "framework/debugpanel/SRDebuggerManager.h"

namespace crag {

void InitializeGamingServices::Start() {
  environmentName = SRDebuggerManager::IsInitialized() ? devEnvironment : productionEnvironment;
  // The name must be set before this call, because the options are built from it.
  engine::GamingServices::Current()
      .InitializeAsync(engine::InitializationOptions{}.SetEnvironmentName(environmentName))
      .ContinueWithOnMainThread(this, [](const engine::SdkVoidTask& task) {
        if (task.IsFaulted()) engine::Log::Error("Starting the gaming services failed: {}", task.Error());
      });
}

}  // namespace crag
