/*
 * Hands serialised events to a Java job scheduler and passes the job's report back to whoever
 * supplied them. Start creates the Java object and registers the listener, StartBackgroundService
 * stores the callback and schedules, and OnJobTaken runs that callback on the main thread. Until
 * Start has succeeded, nothing can be scheduled.
 */
#include "services/analytics/NorvaneBackgroundService.h"

#include <memory>

#include "engine/core/FindCached.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/MainThreadDispatcher.h"
#include "engine/sdk/EventSyncJobScheduler.h"
#include "engine/sdk/JavaBridge.h"

namespace crag {

NorvaneBackgroundService* NorvaneBackgroundService::Instance() { return engine::FindCached(instance); }

void NorvaneBackgroundService::Start() {
  isCalled = false;
  try {
    jobScheduler.emplace(engine::EventSyncJobScheduler::kClassName);
  } catch (const engine::JavaException& error) {
    jobScheduler.reset();
    engine::Log::Info("Background event sync is not available: {}", error.what());
    return;
  }
  // The job may report from its own thread: the report only posts to the main thread.
  const std::shared_ptr<engine::DispatchQueue> mainThread = engine::MainThreadDispatcher::Current().Queue();
  // The listener holds a Ref, not a bare pointer, and resolves it only inside the posted task,
  // since the component may be gone by then.
  auto self = std::make_shared<const engine::Ref<NorvaneBackgroundService>>(this);
  engine::JavaBridge::Current().eventSyncJobs().SetTakenListener([mainThread, self](int /*jobId*/) {
    mainThread->Post([self] {
      if (NorvaneBackgroundService* service = self->get()) service->OnJobTaken();
    });
  });
  listening = true;
}

void NorvaneBackgroundService::OnDestroy() {
  if (!listening) return;
  // The bridge is looked up as optional because it may already be gone when this component is
  // destroyed.
  if (engine::JavaBridge* bridge = engine::World::Current().FindSystem<engine::JavaBridge>()) {
    bridge->eventSyncJobs().SetTakenListener(nullptr);
  }
  listening = false;
}

bool NorvaneBackgroundService::StartBackgroundService(const std::optional<std::string>& serializedEvents,
                                                      std::function<void()> onTaken) {
  if (isCalled) return false;
  if (!serializedEvents) {
    engine::Log::Info("Serialized Events is null");
    return false;
  }
  if (!jobScheduler || serializedEvents->empty()) return false;
  try {
    const engine::JavaObject activity =
        engine::JavaClass(engine::JavaBridge::kPlayerClass).GetStatic<engine::JavaObject>("currentActivity");
    const engine::JavaObject context = activity.Call<engine::JavaObject>("getApplicationContext");
    // The callback is in place before the Java call, so a report cannot find it missing; if the
    // call throws, it is dropped again.
    pendingTaken = std::move(onTaken);
    jobScheduler->Call("scheduleEventSyncJob", context, JobKind, *serializedEvents);
  } catch (const engine::JavaException& error) {
    pendingTaken = nullptr;
    engine::Log::Warning("Background event sync could not be scheduled: {}", error.what());
    return false;
  }
  // Set only after the call succeeded, so a refused or failed attempt leaves a later one possible.
  isCalled = true;
  return true;
}

void NorvaneBackgroundService::OnJobTaken() {
  // Emptying the member before the call means a second report finds nothing, so a callback runs at
  // most once.
  std::function<void()> taken = std::move(pendingTaken);
  pendingTaken = nullptr;
  if (taken) taken();
}

}  // namespace crag
