/*
 * Keeps three sets of values: defaults, active values, and fetched values waiting for activation.
 * FetchAsync fills the waiting set, ActivateAsync moves it into the active one, and reads look at
 * active values before defaults. Outcomes are reported through callbacks_.Schedule, and state
 * changes from a fetch are gathered in FinishFetch. Callers who ask during a fetch are queued in
 * waiting_ and finish together.
 */
#include "engine/sdk/RemoteConfigService.h"

#include <algorithm>

#include "engine/app/Url.h"
#include "engine/core/World.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"

namespace engine {

RemoteConfigService::RemoteConfigService(World& world) : world_(world), callbacks_(world) {}

// Ends a running request before the members are destroyed, because its callback uses this object.
RemoteConfigService::~RemoteConfigService() { request_.Abort(); }

RemoteConfigService& RemoteConfigService::DefaultInstance() { return World::Current().System<RemoteConfigService>(); }

// Replaces the whole set of defaults; nothing is merged. A failure forced by the test controls
// returns first and leaves the earlier defaults in place.
SdkVoidTask RemoteConfigService::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
  SdkVoidTask task = SdkVoidTask::MakePending();
  if (callbacks_.controls().TakeFailNext()) {
    callbacks_.Schedule([task, message = callbacks_.controls().failureMessage] { task.SetError(message); });
    return task;
  }
  // Values has its own comparator, which allows lookup by string_view, so it is a different map
  // type from the argument and has to be filled through iterators.
  defaults_ = Values(std::make_move_iterator(defaults.begin()), std::make_move_iterator(defaults.end()));
  callbacks_.Schedule([task] { task.SetResult(Unit{}); });
  return task;
}

SdkVoidTask RemoteConfigService::FetchAsync(double cacheAgeSeconds) {
  SdkVoidTask task = SdkVoidTask::MakePending();
  // A non-empty waiting_ is the mark of a running fetch. It must be read before the push below, or
  // the first caller would take itself for a latecomer and no fetch would start. A latecomer's
  // cacheAgeSeconds is not looked at.
  const bool fetching = !waiting_.empty();
  waiting_.push_back(task);
  if (fetching) return task;

  info_.lastFetchStatus = LastFetchStatus::Pending;
  // With a fetch at 100 s, a call at 160 s and a cache age of 3600, the age of 60 is fresh enough.
  // With a cache age of 0 no age is below the limit, so the network is used.
  const double now = world_.TimeData().realtimeSinceStartup;
  if (callbacks_.controls().TakeFailNext()) {
    FetchOutcome outcome;
    outcome.reason = FetchFailureReason::Error;
    outcome.error = callbacks_.controls().failureMessage;
    callbacks_.Schedule([this, outcome = std::move(outcome)]() mutable { FinishFetch(std::move(outcome)); });
  } else if (info_.fetchTime >= 0.0 && now - info_.fetchTime < cacheAgeSeconds) {
    // Fresh enough: nothing new is fetched, and nothing new waits for activation.
    callbacks_.Schedule([this] {
      FetchOutcome cached;
      cached.ok = true;
      cached.fromNetwork = false;
      // Passes back what is already held, read when the callback runs so that an activation in
      // between counts. Waiting values stay waiting; without any, active_ compares equal in
      // FinishFetch and nothing becomes pending.
      cached.values = fetched_ ? *fetched_ : active_;
      FinishFetch(std::move(cached));
    });
  } else if (settings_.fetchUrl.empty()) {
    Log::Info("Remote configuration: no fetch URL is set; the defaults stand");
    FetchOutcome outcome;
    outcome.reason = FetchFailureReason::Error;
    outcome.error = "no fetch URL is set";
    callbacks_.Schedule([this, outcome = std::move(outcome)]() mutable { FinishFetch(std::move(outcome)); });
  } else {
    StartNetworkFetch();
  }
  return task;
}

void RemoteConfigService::StartNetworkFetch() {
  request_ = WebRequest::Get(settings_.fetchUrl);
  request_.SetTimeout(settings_.fetchTimeoutSeconds);
  request_.SetMaxResponseBytes(settings_.maxBodyBytes);
  request_.SetRequestHeader("Accept", "application/json");
  request_.SendWebRequest([this](const WebRequest& done) {
    // Only the reading happens here; the service's state changes later, in FinishFetch.
    FetchOutcome outcome = ReadResponse(done);
    callbacks_.Schedule([this, outcome = std::move(outcome)]() mutable { FinishFetch(std::move(outcome)); });
  });
}

RemoteConfigService::FetchOutcome RemoteConfigService::ReadResponse(const WebRequest& request) const {
  FetchOutcome outcome;
  outcome.reason = FetchFailureReason::Error;
  const std::string source = RedactUrl(request.url());
  if (request.result() != WebRequestResult::Success) {
    outcome.error = request.error();
    Log::Warning("Remote configuration fetch from {} failed: {}; the defaults stand", source, request.error());
    return outcome;
  }
  std::optional<Json> body = ParseJson(request.text(), "remote configuration from " + source);
  if (!body) {
    outcome.reason = FetchFailureReason::Invalid;
    outcome.error = "malformed JSON";
    return outcome;
  }
  if (!body->is_object()) {
    Log::Error("Remote configuration from {} is not a JSON object; the defaults stand", source);
    outcome.reason = FetchFailureReason::Invalid;
    outcome.error = "not a JSON object";
    return outcome;
  }
  for (const auto& [key, value] : body->items()) {
    // A null entry is dropped, so once this set is active the key falls back to its default. For
    // example, {"a": "x", "b": 5, "c": null} yields "x" for a, the text "5" for b, and no c.
    if (value.is_null()) continue;
    if (value.is_string()) {
      outcome.values.emplace(key, value.get<std::string>());
    } else if (std::optional<std::string> text = DumpJson(value, "remote configuration value " + key)) {
      outcome.values.emplace(key, std::move(*text));
    }
  }
  outcome.ok = true;
  outcome.reason = FetchFailureReason::None;
  return outcome;
}

// Ends every fetch, cached, failed or from the network. A failure changes only the status fields,
// so values waiting from an earlier fetch can still be activated.
void RemoteConfigService::FinishFetch(FetchOutcome outcome) {
  if (outcome.ok) {
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::None;
    info_.lastFetchError.clear();
    // A cached answer must not renew the time, or repeated calls would keep old values fresh for
    // good.
    if (outcome.fromNetwork) info_.fetchTime = world_.TimeData().realtimeSinceStartup;
    // Values equal to the active ones leave nothing to activate, so the next ActivateAsync answers
    // false.
    if (outcome.values != active_) {
      fetched_ = std::move(outcome.values);
    } else {
      fetched_.reset();
    }
  } else {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = outcome.reason;
    info_.lastFetchError = outcome.error;
  }
  // The list is emptied before any task completes, so a FetchAsync made in response to a
  // completion starts a new fetch instead of joining this finished one.
  std::vector<SdkVoidTask> waiting = std::move(waiting_);
  waiting_.clear();
  for (const SdkVoidTask& task : waiting) {
    if (outcome.ok) {
      task.SetResult(Unit{});
    } else {
      task.SetError(outcome.error);
    }
  }
}

SdkTask<bool> RemoteConfigService::ActivateAsync() {
  SdkTask<bool> task = SdkTask<bool>::MakePending();
  if (callbacks_.controls().TakeFailNext()) {
    callbacks_.Schedule([task, message = callbacks_.controls().failureMessage] { task.SetError(message); });
    return task;
  }
  callbacks_.Schedule([this, task] {
    // Decided when the callback runs, so a fetch that finishes after the call but before this
    // point is included.
    const bool activated = fetched_.has_value();
    if (activated) {
      active_ = std::move(*fetched_);
      // Moving from the contents leaves the optional engaged; without the reset the next
      // activation would report true and install a moved-from map.
      fetched_.reset();
    }
    task.SetResult(activated);
  });
  return task;
}

// An active value hides the default of the same key; a key in neither set gives a
// default-constructed ConfigValue.
ConfigValue RemoteConfigService::GetValue(std::string_view key) const {
  if (auto it = active_.find(key); it != active_.end()) return ConfigValue(it->second, ConfigValueSource::RemoteValue);
  if (auto it = defaults_.find(key); it != defaults_.end()) {
    return ConfigValue(it->second, ConfigValueSource::DefaultValue);
  }
  return ConfigValue();
}

// Active keys are added only when no default has them, so none appears twice. Defaults a, c with
// active b, c collect as a, c, b, hence the sort.
std::vector<std::string> RemoteConfigService::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : defaults_) keys.push_back(key);
  for (const auto& [key, value] : active_) {
    if (!defaults_.contains(key)) keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace engine
