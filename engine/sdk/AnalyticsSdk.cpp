/*
 * Checks what the game reports, then records it in bounded queues in memory. An event passes
 * through LogEvent, which validates and trims it, then Collect, which writes it as JSON to the
 * event file and posts it if a collector URL is set, and last into the in-memory record. Engine
 * error lines take a separate path through the log tap into the crash log, crossing to the main
 * thread when a worker logged them. The dependency check touches none of these records and only
 * reports a status through the callback scheduler.
 */
#include "engine/sdk/AnalyticsSdk.h"

#include <cctype>

#include "engine/app/Url.h"
#include "engine/core/World.h"
#include "engine/io/OrderedJson.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"

namespace engine {
namespace {

// Adds at the back and drops from the front, so the 1001st record pushes out the oldest.
template <class T>
void PushBounded(std::deque<T>& records, T value) {
  records.push_back(std::move(value));
  while (records.size() > AnalyticsSdk::kMaxRecords) records.pop_front();
}

}  // namespace

AnalyticsSdk::AnalyticsSdk(World& world)
    : callbacks_(world),
      dispatcher_(world.System<MainThreadDispatcher>()),
      logTap_(std::make_unique<LogTap>([this](const LogLine& line) { OnEngineLogLine(line); })) {}

void AnalyticsSdk::OnEngineLogLine(const LogLine& line) {
  // Only errors pass, so the warnings this class logs itself never end up in the crash log.
  if (line.level != LogLevel::Error) return;
  std::string entry = "error: " + line.text;
  if (dispatcher_.IsMainThread()) {
    PushBounded(crashLog_, std::move(entry));
    return;
  }
  // Crash records are main-thread state: a line from a worker is kept at the next dispatch.
  std::weak_ptr<int> alive = alive_;
  // The posted action may run after the SDK is destroyed. It holds only a weak reference to
  // alive_, which dies with the SDK, and must test it before touching any member.
  dispatcher_.Post([this, alive, entry = std::move(entry)]() mutable {
    if (alive.lock()) PushBounded(crashLog_, std::move(entry));
  });
}

AnalyticsSdk::~AnalyticsSdk() = default;

AnalyticsSdk& AnalyticsSdk::Current() { return World::Current().System<AnalyticsSdk>(); }

DependencyStatus AnalyticsSdk::NextCheckResult() {
  return callbacks_.controls().TakeFailNext() ? DependencyStatus::UnavailableOther : availability_;
}

SdkTask<DependencyStatus> AnalyticsSdk::CheckAndFixDependenciesAsync() {
  auto task = SdkTask<DependencyStatus>::MakePending();
  // The result is fixed when the check is requested, not when it is delivered, so a change of
  // availability in between does not alter it.
  const DependencyStatus status = NextCheckResult();
  callbacks_.Schedule([task, status] { task.SetResult(status); });
  return task;
}

void AnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> onCompleted) {
  // Returning before NextCheckResult leaves a forced failure in place for the next check that has
  // someone to answer.
  if (!onCompleted) return;
  const DependencyStatus status = NextCheckResult();
  callbacks_.ScheduleRaw([status, onCompleted = std::move(onCompleted)] { onCompleted(status); });
}

AnalyticsApp& AnalyticsSdk::DefaultApp() {
  if (!app_) app_ = std::make_unique<AnalyticsApp>("[DEFAULT]");
  return *app_;
}

bool AnalyticsSdk::IsValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || !std::isalpha(static_cast<unsigned char>(name.front()))) {
    return false;
  }
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

void AnalyticsSdk::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
  if (!IsValidName(name)) {
    Log::Warning("Analytics: event '{}' dropped: invalid name", name);
    return;
  }
  // Trimming comes before the name check, so with 27 parameters the last 2 are dropped and a bad
  // name among them does not cost the whole event.
  if (parameters.size() > kMaxParameters) {
    Log::Warning("Analytics: event {} has {} parameters; the last {} are dropped", name, parameters.size(),
                 parameters.size() - kMaxParameters);
    parameters.erase(parameters.begin() + static_cast<std::ptrdiff_t>(kMaxParameters), parameters.end());
  }
  for (const AnalyticsParameter& p : parameters) {
    if (!IsValidName(p.name)) {
      Log::Warning("Analytics: event {} dropped: invalid parameter name '{}'", name, p.name);
      return;
    }
  }
  for (AnalyticsParameter& p : parameters) {
    if (auto* text = std::get_if<std::string>(&p.value); text && text->size() > kMaxTextLength) {
      text->resize(kMaxTextLength);
    }
  }
  AnalyticsEvent event{std::string(name), std::move(parameters)};
  ++loggedCount_;
  // Collect has to read the event before the next line moves it into the record.
  Collect(event);
  PushBounded(events_, std::move(event));
}

void AnalyticsSdk::Collect(const AnalyticsEvent& event) {
  OrderedJson body;
  body["name"] = event.name;
  // Starts as an empty object, so an event without parameters still writes an object for "params".
  OrderedJson& params = body["params"] = OrderedJson::object();
  for (const AnalyticsParameter& p : event.parameters) {
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  std::optional<std::string> text = DumpOrderedJson(body, "analytics event " + event.name);
  // An event that cannot be turned into JSON is neither written nor sent, but LogEvent still
  // counts it and keeps it in memory.
  if (!text) return;
  eventFile_.Append(*text);
  if (settings_.collectUrl.empty()) return;
  WebRequest::Post(settings_.collectUrl, std::move(*text), "application/json")
      .SendWebRequest([](const WebRequest& done) {
        if (done.result() != WebRequestResult::Success) {
          Log::Warning("Analytics: sending to {} failed: {}", RedactUrl(done.url()), done.error());
        }
      });
}

void AnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
  // Property names have a tighter limit than event names: 24 characters instead of 40. Values are
  // cut to 36, and setting a name again replaces its value.
  if (!IsValidName(name) || name.size() > 24) {
    Log::Warning("Analytics: user property '{}' ignored: invalid name", name);
    return;
  }
  userProperties_[std::string(name)] = std::string(value.substr(0, 36));
}

void AnalyticsSdk::CrashLog(std::string_view message) { PushBounded(crashLog_, std::string(message)); }

void AnalyticsSdk::RecordException(std::string_view where, std::string_view message) {
  PushBounded(crashLog_, "non-fatal at " + std::string(where) + ": " + std::string(message));
}

// loggedCount_ is left alone, so the total keeps running across clears.
void AnalyticsSdk::ClearRecords() {
  events_.clear();
  userProperties_.clear();
  crashLog_.clear();
}

}  // namespace engine
