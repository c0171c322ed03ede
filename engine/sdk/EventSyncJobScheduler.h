#pragma once
// The maker's Android library's background job for analytics events, as a local stand-in behind the Java bridge:
// the Java class NorvaneEventSyncJobScheduler with its no-argument constructor and
// scheduleEventSyncJob(context, int, String events). The job takes the events by storing them, as they were
// given, in event_sync_jobs/job-N.json under the persistent data path (where a developer can read them), and
// then reports the job taken to the listener. A call that cannot take the events throws a JavaException.
//
// Test controls: failNext (the call throws), neverComplete (the job is stored but never reports), delaySeconds and
// workerThread (the report comes on a worker thread, as the phone library's would). The listener is the game's;
// it must hop to the main thread itself.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/SdkCallbacks.h"

namespace engine {

class JavaBridge;
class World;

class EventSyncJobScheduler {
 public:
  static constexpr std::string_view kClassName = "com.norvane.norvaneandroidlibrary.NorvaneEventSyncJobScheduler";
  static constexpr std::string_view kMethod = "scheduleEventSyncJob";
  static constexpr std::string_view kFolder = "event_sync_jobs";

  using TakenListener = std::function<void(int jobId)>;

  explicit EventSyncJobScheduler(World& world) : callbacks_(world) {}
  // Registers the Java class with the bridge.
  void Install(JavaBridge& bridge);

  // Any thread may receive the call; set and cleared on the main thread.
  void SetTakenListener(TakenListener listener);

  struct Job {
    int id = 0;
    std::int32_t jobKind = 0;  // the integer argument
    std::string events;
    std::filesystem::path file;
  };
  [[nodiscard]] const std::vector<Job>& Jobs() const { return jobs_; }

  [[nodiscard]] SdkTestControls& testControls() { return callbacks_.controls(); }

 private:
  void Schedule(std::int32_t jobKind, std::string events);
  void ReportTaken(int jobId);

  std::vector<Job> jobs_;
  std::mutex listenerMutex_;
  TakenListener listener_;
  SdkCallbacks callbacks_;  // last: its destructor waits for worker reports that read the listener
};

}  // namespace engine
