/*
 * Starts the analytics service and tells whether startup still has to wait for it. Run notes the
 * time and launches an asynchronous dependency check, whose main-thread callback sets sdkReady;
 * IsFinished reads that flag and gives up after the timeout.
 */
#include "services/stubs/AnalyticsSdkInit.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/time/Time.h"

namespace crag {
namespace {

bool DeviceOnline() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

AnalyticsSdkInit* AnalyticsSdkInit::Instance() {
  if (!loadedAndReady) return nullptr;
  if (AnalyticsSdkInit* stored = instance.get()) return stored;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<AnalyticsSdkInit>();
  return instance.get();
}

void AnalyticsSdkInit::Run() {
  ran = true;
  runAt = engine::Time::unscaledTimeAsDouble();
  InitializeSdk();
}

bool AnalyticsSdkInit::IsFinished() {
  // Being offline ends the wait at once. timedOut stays set, so the warning below is logged a
  // single time.
  if (!DeviceOnline() || sdkReady || timedOut) return true;
  if (ran && engine::Time::unscaledTimeAsDouble() - runAt >= startupTimeoutSeconds) {
    timedOut = true;
    engine::Log::Warning("Analytics service not ready after {} s; starting without it", startupTimeoutSeconds);
    return true;
  }
  return false;
}

void AnalyticsSdkInit::InitializeSdk() {
  engine::AnalyticsSdk::Current().CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
      this, [this](const engine::SdkTask<engine::DependencyStatus>& task) {
        // Result is read only once success is known; a failed or cancelled check counts as
        // unavailable.
        OnDependencyCheckCompleted(task.IsCompletedSuccessfully() &&
                                   task.Result() == engine::DependencyStatus::Available);
      });
}

void AnalyticsSdkInit::OnDependencyCheckCompleted(bool available) {
  // An answer that arrives after the timeout still makes the service ready.
  sdkReady = available;
  if (available) (void)engine::AnalyticsSdk::Current().DefaultApp();
}

}  // namespace crag
