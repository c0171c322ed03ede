#pragma once
// The analytics SDK with its crash reporting, as a local stand-in: the dependency check the game runs before
// touching it, the default app object, event logging, user properties and the crash log. Events, properties and
// crash-log lines are kept in memory (the newest kMaxRecords of each) for tests and the debug panel; every logged
// event is also appended as one JSON line to a bounded file under the persistent data path (AnalyticsEventFile),
// so a developer can read what was sent, and can be POSTed as one JSON object to a collector URL (none by
// default). Names are checked as the real service checks them; an invalid event is dropped with one warning.
//
// Crash reporting hears the engine log: every error line, from any thread, becomes a crash-log line "error: TEXT"
// (on the main thread), the way the phone's crash reporter keeps the log's errors and exceptions beside a report.
//
// The task form of the dependency check finishes on the main thread; the callback form answers where the test
// controls say, a worker thread included, as the phone SDK's continuation does.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/log/LogTap.h"
#include "engine/sdk/AnalyticsEventFile.h"
#include "engine/sdk/AnalyticsParameter.h"
#include "engine/sdk/SdkCallbacks.h"
#include "engine/sdk/SdkTask.h"

namespace engine {

class World;

enum class DependencyStatus : std::uint8_t {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

// What the SDK hands back once its dependencies check out.
class AnalyticsApp {
 public:
  explicit AnalyticsApp(std::string name) : name_(std::move(name)) {}
  [[nodiscard]] const std::string& name() const { return name_; }

 private:
  std::string name_;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

struct AnalyticsSettings {
  std::string collectUrl;  // empty: events stay local
};

class AnalyticsSdk final : public WorldSystem {
 public:
  static constexpr std::string_view kProductName = "CragAnalytics";
  static constexpr std::size_t kMaxRecords = 1000;
  static constexpr std::size_t kMaxNameLength = 40;
  static constexpr std::size_t kMaxParameters = 25;
  static constexpr std::size_t kMaxTextLength = 100;

  explicit AnalyticsSdk(World& world);
  ~AnalyticsSdk() override;
  AnalyticsSdk(const AnalyticsSdk&) = delete;
  AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

  [[nodiscard]] static AnalyticsSdk& Current();

  // ---- app ----
  // Reports `availability()` (Available unless a test says otherwise); failNext reports UnavailableOther.
  SdkTask<DependencyStatus> CheckAndFixDependenciesAsync();
  // The same check with a plain continuation, which may run on a worker thread (SdkTestControls::workerThread).
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onCompleted);
  // Made on first call.
  [[nodiscard]] AnalyticsApp& DefaultApp();
  void SetAvailability(DependencyStatus status) { availability_ = status; }
  [[nodiscard]] DependencyStatus availability() const { return availability_; }

  // ---- analytics ----
  // Names are 1..40 letters, digits and '_', starting with a letter; at most 25 parameters (the rest dropped);
  // texts longer than 100 characters are cut.
  void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});
  void SetUserProperty(std::string_view name, std::string_view value);

  // ---- crash reporting ----
  void CrashLog(std::string_view message);
  // A non-fatal error report (the place it happened and what it says).
  void RecordException(std::string_view where, std::string_view message);

  // ---- what was recorded ----
  [[nodiscard]] const std::deque<AnalyticsEvent>& LoggedEvents() const { return events_; }
  [[nodiscard]] const std::map<std::string, std::string>& UserProperties() const { return userProperties_; }
  [[nodiscard]] const std::deque<std::string>& CrashLogLines() const { return crashLog_; }
  void ClearRecords();

  // Events logged since this stand-in was made (the in-memory record keeps only the newest).
  [[nodiscard]] std::uint64_t LoggedEventCount() const { return loggedCount_; }
  [[nodiscard]] AnalyticsEventFile& eventFile() { return eventFile_; }

  [[nodiscard]] AnalyticsSettings& settings() { return settings_; }
  [[nodiscard]] SdkTestControls& testControls() { return callbacks_.controls(); }

  [[nodiscard]] static bool IsValidName(std::string_view name);

 private:
  [[nodiscard]] DependencyStatus NextCheckResult();
  void Collect(const AnalyticsEvent& event);
  void OnEngineLogLine(const LogLine& line);

  SdkCallbacks callbacks_;
  MainThreadDispatcher& dispatcher_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  AnalyticsEventFile eventFile_;
  std::uint64_t loggedCount_ = 0;
  AnalyticsSettings settings_;
  DependencyStatus availability_ = DependencyStatus::Available;
  std::unique_ptr<AnalyticsApp> app_;
  std::deque<AnalyticsEvent> events_;
  std::map<std::string, std::string> userProperties_;
  std::deque<std::string> crashLog_;
  std::unique_ptr<LogTap> logTap_;  // last: goes first, before what it writes to
};

}  // namespace engine
