/*
 * Builds game events and either logs them to the analytics SDK or appends them to a stored offline
 * queue. Begin starts an event with the session values, and Send stamps it, records it for the run
 * report and picks the route. When focus is lost offline, the queue is handed to the background
 * service, and events leave storage only once that service calls back. Storage is read again at
 * each step, because events can be queued between the hand-off and the callback.
 */
#include "services/analytics/AnalyticsLogger.h"

#include <chrono>

#include "engine/app/DeviceOnline.h"
#include "engine/app/RunReport.h"
#include "engine/core/FindCached.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "services/analytics/CustomEventParameters.h"
#include "services/analytics/EventSaveSystem.h"
#include "services/analytics/NorvaneBackgroundService.h"

namespace crag {
namespace {

using P = CustomEventParameters;
constexpr const char* eventCountKey = "analytics_events";

// Also false when the device is online but the SDK is missing or not ready; such events are queued
// and marked as sent offline.
bool CanSendOnline() {
  if (!engine::DeviceOnline()) return false;
  const AnalyticsSdkInit* analytics = AnalyticsSdkInit::Instance();
  return analytics && analytics->sdkReady;
}

std::int32_t UtcSecondsNow() {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return static_cast<std::int32_t>(seconds);
}

engine::AnalyticsParameter ToParameter(const std::string& name, const EventValue& value) {
  return std::visit(
      [&name](const auto& v) -> engine::AnalyticsParameter {
        using V = std::decay_t<decltype(v)>;
        // An empty value becomes an empty string here but null in ToJson, so the two outputs
        // differ for it.
        if constexpr (std::is_same_v<V, std::monostate>) {
          return {name, std::string()};
        } else {
          return {name, v};
        }
      },
      value);
}

nlohmann::ordered_json ToJson(const CustomEventData& event) {
  // The ordered type keeps the order in which parameters were added. If a name occurs twice, the
  // later value replaces the earlier one in place.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [name, value] : event.EventData) {
    std::visit(
        [&json, &key = name](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::monostate>) {
            json[key] = nullptr;
          } else {
            json[key] = v;
          }
        },
        value);
  }
  return json;
}

}  // namespace

AnalyticsLogger* AnalyticsLogger::Instance() { return engine::FindCached(instance); }

void AnalyticsLogger::Awake() {
  engine::Json& report = engine::RunReport::Data();
  // Puts a zero in the report even if no event follows, and keeps a count that is already there.
  if (!report.contains(eventCountKey)) report[eventCountKey] = 0;
}

void AnalyticsLogger::Run() {
  // Set before the event is sent, so the start-up step does not depend on how sending goes.
  finished = true;
  IconClicked();
}

CustomEventData AnalyticsLogger::Begin(std::string_view name, SessionBlock block) {
  CustomEventData event{std::string(name), {}};
  event.Add(P::SessionId, SaveLoadController::GetInt(P::SessionId, 0));
  if (block == SessionBlock::IdOnly) return event;
  const int sessionPlayCount = SaveLoadController::GetInt(P::SessionPlayCount, 0);
  const int playCount = SaveLoadController::GetInt(P::PlayCount, 0);
  // Both branches add the same two values and differ only in order, which the parameter list and
  // the JSON preserve.
  if (block == SessionBlock::Full) {
    event.Add(P::SessionPlayCount, sessionPlayCount);
    event.Add(P::PlayCount, playCount);
  } else {
    event.Add(P::PlayCount, playCount);
    event.Add(P::SessionPlayCount, sessionPlayCount);
  }
  return event;
}

bool AnalyticsLogger::Send(CustomEventData event) {
  // Read once, so the offline mark on the event and the route it takes cannot disagree.
  const bool online = CanSendOnline();
  event.Add(P::EventFiredTimeStamp, UtcSecondsNow());
  event.Add(P::EventsSentOffline, std::string(online ? "false" : "true"));
  // Must come before the branches, since the offline one moves the parameters out of the event.
  Remember(event);
  if (online) {
    std::vector<engine::AnalyticsParameter> parameters;
    parameters.reserve(event.EventData.size());
    for (const auto& [name, value] : event.EventData) parameters.push_back(ToParameter(name, value));
    engine::AnalyticsSdk::Current().LogEvent(event.EventName, std::move(parameters));
  } else {
    SaveEventOffline(event.EventName, std::move(event.EventData));
  }
  return online;
}

void AnalyticsLogger::Remember(const CustomEventData& event) {
  recent.push_back({event.EventName, ToJson(event)});
  while (recent.size() > MaxRecentReports) recent.pop_front();
  engine::Json& report = engine::RunReport::Data();
  // The fallback of 0 lets the count work even if Awake has not created the entry.
  report[eventCountKey] = report.value(eventCountKey, 0) + 1;
}

// ---- the offline queue ----

void AnalyticsLogger::SaveEventOffline(std::string_view eventName,
                                       std::vector<std::pair<std::string, EventValue>> parameters) {
  EventSaveSystem::LoadResult queue = EventSaveSystem::Load(SavedEventsKey);
  // Saving now would write a queue without the events that could not be read.
  if (queue.status == EventSaveSystem::LoadStatus::Unreadable) {
    engine::Log::Warning("Analytics event {} is dropped: the offline queue cannot be read", eventName);
    return;
  }
  std::vector<CustomEventData>& events = queue.events;
  if (events.size() >= MaxQueuedEvents) {
    // Makes room for the new event as well: a queue exactly at the limit drops 1, one that is 2
    // over drops 3, and the push below brings it back to the limit.
    const std::size_t drop = events.size() - MaxQueuedEvents + 1;
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(drop));
    // Warns once per logger, since a full queue would otherwise warn for every further event.
    if (!warnedQueueFull) {
      engine::Log::Warning("The offline analytics queue is full ({} events); the oldest are dropped", MaxQueuedEvents);
      warnedQueueFull = true;
    }
  }
  events.push_back({std::string(eventName), std::move(parameters)});
  (void)EventSaveSystem::Save(SavedEventsKey, events);
}

void AnalyticsLogger::OnApplicationFocus(bool hasFocus) {
  // Acts only on losing focus, with enough plays and no network; otherwise the queue stays stored.
  if (hasFocus) return;
  if (SaveLoadController::GetInt(P::PlayCount, 0) < HandOffMinPlayCount) return;
  if (engine::DeviceOnline()) return;
  HandOffSavedEvents();
}

void AnalyticsLogger::HandOffSavedEvents() {
  EventSaveSystem::LoadResult queue = EventSaveSystem::Load(SavedEventsKey);
  if (queue.events.empty()) return;
  NorvaneBackgroundService* service = NorvaneBackgroundService::Instance();
  if (!service) {
    engine::Log::Warning("No background service to hand the analytics queue to; it is kept");
    return;
  }
  // The service may call back after this logger is gone, so the callback holds a Ref and checks it
  // instead of capturing this.
  engine::Ref<AnalyticsLogger> self(this);
  // This copy is what OnHandOffTaken compares with the stored queue to find out which events may
  // leave.
  const std::vector<CustomEventData> handedOff = queue.events;
  const bool scheduled =
      service->StartBackgroundService(EventSaveSystem::ToJson(queue.events), [self, handedOff] {
        if (AnalyticsLogger* logger = self.get()) logger->OnHandOffTaken(handedOff);
      });
  if (scheduled) {
    engine::Log::Info("Event sync job scheduled on the game side ({} events)", handedOff.size());
  } else {
    engine::Log::Info("Event sync job not scheduled; the {} queued events are kept", handedOff.size());
  }
}

void AnalyticsLogger::OnHandOffTaken(const std::vector<CustomEventData>& handedOff) {
  EventSaveSystem::LoadResult queue = EventSaveSystem::Load(SavedEventsKey);
  std::vector<CustomEventData>& events = queue.events;
  // Only the events that were handed off leave; newer ones (queued since) stay. A queue that no longer starts
  // with them (replaced or moved aside meanwhile) is left alone: a duplicate is better than a loss.
  if (events.size() < handedOff.size() || !std::equal(handedOff.begin(), handedOff.end(), events.begin())) {
    engine::Log::Info("The event sync job took the analytics queue, which has changed since; it is kept");
    return;
  }
  // Nothing was added since, so the stored entry is deleted rather than saved as an empty list.
  if (events.size() == handedOff.size()) {
    ClearSavedEvents();
    return;
  }
  // With A and B handed off and A, B, C now stored, the first two go and C is saved. Had the queue
  // become B, C, the check above would have kept it whole.
  events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(handedOff.size()));
  if (EventSaveSystem::Save(SavedEventsKey, events)) {
    engine::Log::Info("Data is Cleared ({} events queued since are kept)", events.size());
  }
}

void AnalyticsLogger::ClearSavedEvents() {
  EventSaveSystem::Delete(SavedEventsKey);
  engine::Log::Info("Data is Cleared");
}

}  // namespace crag
