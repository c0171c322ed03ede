/*
 * Registers a Java class whose method stores its events in a file and later reports the job's id
 * to a listener. Install binds the method to Schedule, which writes the file, records the job and
 * then schedules ReportTaken. The listener has its own mutex because the report may come on a
 * worker thread; jobs_ has no lock.
 */
#include "engine/sdk/EventSyncJobScheduler.h"

#include <system_error>

#include "engine/io/DataPaths.h"
#include "engine/io/Files.h"
#include "engine/sdk/JavaBridge.h"

namespace engine {

void EventSyncJobScheduler::Install(JavaBridge& bridge) {
  JavaBridge::ClassDef scheduler;
  scheduler.constructor = [](std::span<const JavaValue> args) -> std::shared_ptr<void> {
    if (!args.empty()) throw JavaException("java.lang.NoSuchMethodError: NorvaneEventSyncJobScheduler.<init>");
    return nullptr;
  };
  scheduler.methods[std::string(kMethod)] = [this](const JavaObject&, std::span<const JavaValue> args) {
    // A wrong argument count leaves all three pointers null, so it fails in the same check as a
    // wrong type.
    const auto* context = args.size() == 3 ? std::get_if<std::shared_ptr<JavaInstance>>(&args[0]) : nullptr;
    const auto* kind = args.size() == 3 ? std::get_if<std::int32_t>(&args[1]) : nullptr;
    const auto* events = args.size() == 3 ? std::get_if<std::string>(&args[2]) : nullptr;
    if (!context || !*context || !kind || !events) {
      throw JavaException("java.lang.IllegalArgumentException: scheduleEventSyncJob(Context, int, String)");
    }
    Schedule(*kind, *events);
    return JavaValue{};
  };
  bridge.RegisterClass(std::string(kClassName), std::move(scheduler));
}

void EventSyncJobScheduler::SetTakenListener(TakenListener listener) {
  std::lock_guard lock(listenerMutex_);
  listener_ = std::move(listener);
}

void EventSyncJobScheduler::Schedule(std::int32_t jobKind, std::string events) {
  if (callbacks_.controls().TakeFailNext()) {
    throw JavaException("java.lang.IllegalStateException: " + callbacks_.controls().failureMessage);
  }
  const std::filesystem::path folder = DataPaths::PersistentDataPath() / std::filesystem::path(kFolder);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Ids count from 1 for each scheduler. A failed write adds no job, so the next call tries the
  // same id again.
  const int id = static_cast<int>(jobs_.size()) + 1;
  const std::filesystem::path file = folder / ("job-" + std::to_string(id) + ".json");
  if (!WriteFileAtomic(file, events)) throw JavaException("java.io.IOException: the job could not store its events");
  jobs_.push_back({id, jobKind, std::move(events), file});
  callbacks_.ScheduleRaw([this, id] { ReportTaken(id); });
}

void EventSyncJobScheduler::ReportTaken(int jobId) {
  std::lock_guard lock(listenerMutex_);
  // Runs with the mutex held, so the listener must not call SetTakenListener, which would lock it
  // a second time.
  if (listener_) listener_(jobId);
}

}  // namespace engine
