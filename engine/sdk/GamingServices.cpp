/*
 * Hands the caller a pending task at once and settles it in a scheduled callback, which sets the
 * initialized state before the result.
 */
#include "engine/sdk/GamingServices.h"

#include "engine/core/World.h"

namespace engine {

GamingServices& GamingServices::Current() { return World::Current().System<GamingServices>(); }

SdkVoidTask GamingServices::InitializeAsync(const InitializationOptions& options) {
  auto task = SdkVoidTask::MakePending();
  // Taken at the call, so the failure belongs to this call and not to whichever callback runs
  // next.
  const bool fail = callbacks_.controls().TakeFailNext();
  callbacks_.Schedule([this, task, fail, name = options.environmentName] {
    if (fail) {
      task.SetError(callbacks_.controls().failureMessage);
      return;
    }
    initialized_ = true;
    environmentName_ = name;
    task.SetResult(Unit{});
  });
  return task;
}

}  // namespace engine
