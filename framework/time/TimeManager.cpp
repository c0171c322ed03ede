/*
 * Keeps a clock as an anchor pair, a moment and the real-time reading taken with it, and derives
 * the current time from the real seconds passed since. Start launches a routine that asks the
 * endpoints in turn; the first readable reply replaces the anchor, and if none comes the existing
 * anchor stays. Both endings lead to StartRegisteredTimers, which works through the registered
 * rewards and then raises OnTimersStarted. Disabling cuts the query short, and enabling starts it
 * over if the timers have not started yet.
 */
#include "framework/time/TimeManager.h"

#include <algorithm>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/time/WallClock.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/time/IDailyEvent.h"
#include "framework/time/IDailyReward.h"
#include "framework/time/InGameReward.h"
#include "framework/time/NetworkTimeSettingsSO.h"

namespace crag {
namespace {

// Compares addresses, so the caller must pass the same interface pointer that was registered: with
// multiple inheritance the address of the whole object can differ. Removes every matching entry,
// and does nothing when there is none.
template <class T>
void Erase(std::vector<T>& list, const void* item) {
  std::erase_if(list, [item](const T& r) { return r.item == item; });
}

// The type check matters because get<std::string>() throws on a number or null; such a field reads
// as empty, like an absent one.
std::string StringField(const engine::Json& json, const char* key) {
  auto it = json.find(key);
  return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Anchoring here makes Now() usable before any reply has come.
TimeManager::TimeManager() : anchorTime(DateTimeText::DeviceUtcNow()), anchorRealSeconds(RealSeconds()) {}

// Registrations, the running request and the progress flags are left at their defaults, so the
// copy runs its own Start and query.
TimeManager::TimeManager(const TimeManager& other)
    : engine::Behaviour(other),
      timeURLs(other.timeURLs),
      requestTimeoutSeconds(other.requestTimeoutSeconds),
      totalTimeoutSeconds(other.totalTimeoutSeconds),
      anchorTime(DateTimeText::DeviceUtcNow()),
      anchorRealSeconds(RealSeconds()) {}

// A manager about to be destroyed is dropped from the cache and the scene is searched again.
TimeManager* TimeManager::Instance() {
  if (TimeManager* cached = instance.get(); cached && !cached->IsDestroyPending()) return cached;
  instance = nullptr;
  if (engine::World* world = engine::World::TryCurrent()) instance = world->FindObjectOfType<TimeManager>();
  return instance.get();
}

double TimeManager::RealSeconds() {
  engine::World* world = engine::World::TryCurrent();
  return world ? world->TimeData().realtimeSinceStartup : 0.0;
}

// Example: anchored at 12:00:00 with a reading of 10.0 s, a reading of 12.5 s gives 2500 ms and so
// 12:00:02.5. Fractions of a millisecond are cut off.
DateTime TimeManager::Now() const {
  const double elapsed = RealSeconds() - anchorRealSeconds;
  return anchorTime + std::chrono::milliseconds(static_cast<std::int64_t>(elapsed * 1000.0));
}

float TimeManager::GetCurrentTime() const {
  const auto since = std::chrono::duration<double>(Now() - DateTimeText::TimerEpoch());
  return static_cast<float>(since.count());
}

// Every timer access builds its key here, so changing the suffix would orphan the timers already
// stored.
std::string TimeManager::TimerKey(std::string_view name) { return std::string(name) + std::string(TimerSuffix); }

void TimeManager::SetActionTime(std::string_view name) { SaveLoadController::SetFloat(TimerKey(name), GetCurrentTime()); }

// The 0 for a missing timer is also the value of the epoch itself; use HasTimer to tell the two
// apart.
float TimeManager::GetActionTime(std::string_view name) const { return SaveLoadController::GetFloat(TimerKey(name), 0.f); }

bool TimeManager::HasTimer(std::string_view name) const { return SaveLoadController::HasKey(TimerKey(name)); }

void TimeManager::RemoveTimer(std::string_view name) { SaveLoadController::DeleteKey(TimerKey(name)); }

// Items that are engine objects are tracked through a Ref, so their destruction is noticed. Any
// other item counts as alive for as long as it is registered, so it must be removed before it is
// deleted.
template <class T>
TimeManager::Registration<T> TimeManager::Register(T* item) {
  Registration<T> r;
  r.item = item;
  if (auto* object = dynamic_cast<engine::Object*>(item)) {
    r.owner = object;
    r.owned = true;
  }
  return r;
}

void TimeManager::AddDailyReward(IDailyReward* reward) {
  if (!reward) return;
  const bool known = std::any_of(dailyRewards.begin(), dailyRewards.end(), [&](const auto& r) { return r.item == reward; });
  if (!known) dailyRewards.push_back(Register(reward));
}

void TimeManager::RemoveDailyReward(IDailyReward* reward) { Erase(dailyRewards, reward); }

void TimeManager::AddInGameReward(IDailyReward* reward) {
  if (reward) inGameRewards.push_back(Register(reward));
}

void TimeManager::RemoveInGameReward(IDailyReward* reward) { Erase(inGameRewards, reward); }

void TimeManager::AddDailyEvent(IDailyEvent* dailyEvent) {
  if (dailyEvent) dailyEvents.push_back(Register(dailyEvent));
}

void TimeManager::RemoveDailyEvent(IDailyEvent* dailyEvent) { Erase(dailyEvents, dailyEvent); }

// Empties the lists, so rewards and events must register after this has run. Without a settings
// asset the time-outs and endpoints keep their current values.
void TimeManager::Awake() {
  dailyEvents.clear();
  dailyRewards.clear();
  inGameRewards.clear();
  if (const auto* settings = engine::AssetDatabase::LoadConfig<NetworkTimeSettingsSO>(SettingsAsset)) {
    timeURLs = settings->timeURLs;
    requestTimeoutSeconds = settings->requestTimeoutSeconds;
    totalTimeoutSeconds = settings->totalTimeoutSeconds;
  }
}

void TimeManager::Start() {
  // Until this is set OnEnable does nothing, which leaves the first query to Start.
  started = true;
  StartQuery();
}

void TimeManager::OnEnable() {
  // A query cut short by a disable starts over, so the timers still start once.
  if (started && !timersStarted && !querying) StartQuery();
}

void TimeManager::OnDisable() {
  if (request.isValid() && !request.isDone()) request.Abort();
  request = {};
  // Left true, this would keep OnEnable from starting the query again.
  querying = false;  // the routine stops with the component
}

void TimeManager::GetUTCTime(bool /*unused*/) { StartQuery(); }

// The old routine and its request end first, because both queries would otherwise share the one
// request member.
void TimeManager::StartQuery() {
  StopRoutine(query);
  if (request.isValid() && !request.isDone()) request.Abort();
  query = StartRoutine(GetRealDateTimeFromAPI(false));
}

// The deadline ends the wait even if the request itself never reports that it is done.
bool TimeManager::RequestEnded() const { return request.isDone() || WallSeconds() >= queryDeadline; }

double TimeManager::WallSeconds() {
  engine::World* world = engine::World::TryCurrent();
  return world ? world->System<engine::WallClock>().Now() : 0.0;
}

engine::Routine TimeManager::GetRealDateTimeFromAPI(bool /*unused*/) {
  querying = true;
  const float budget = totalTimeoutSeconds > 0.f ? totalTimeoutSeconds : 5.f;
  queryDeadline = WallSeconds() + budget;
  // Copied because the routine is suspended inside the loop, and a change to the public list
  // meanwhile would invalidate the iteration.
  const std::vector<TimeApi> endpoints = timeURLs;
  std::size_t asked = 0;
  for (const TimeApi& endpoint : endpoints) {
    const double remaining = queryDeadline - WallSeconds();
    if (remaining <= 0.0) break;
    ++asked;
    request = engine::WebRequest::Get(endpoint.url);
    request.SetRequestHeader("Accept", "application/json");
    // Example: with 3 s per request and 5 s in total, a first endpoint that hangs for 3 s leaves
    // the second min(3, 2) = 2 s.
    request.SetTimeout(static_cast<float>(std::min<double>(requestTimeoutSeconds, remaining)));
    request.SendWebRequest();
    co_await engine::WaitUntil{[this] { return RequestEnded(); }};

    // Not done at this point means the whole budget is spent, so the check at the top of the loop
    // ends the query.
    if (!request.isDone()) {
      request.Abort();
      engine::Log::Info("Network time: '{}' did not answer within {} s", endpoint.api, budget);
      continue;
    }
    if (request.result() != engine::WebRequestResult::Success) {
      engine::Log::Info("Network time: '{}' failed ({})", endpoint.api,
                        request.error().empty() ? "HTTP " + std::to_string(request.responseCode()) : request.error());
      continue;
    }
    const std::optional<DateTime> moment = ReadReply(endpoint, request.text());
    if (!moment) continue;

    engine::Log::Info("Time retrieved from : " + endpoint.api);
    // The two anchor values belong together: a new moment with an old reading would count the
    // seconds before the reply twice.
    anchorTime = *moment;
    anchorRealSeconds = RealSeconds();
    hasNetworkTime = true;
    // Settled before the timers start, so that listeners of OnTimersStarted find IsQuerying()
    // false.
    request = {};
    querying = false;
    StartRegisteredTimers();
    co_return;
  }
  request = {};
  querying = false;
  engine::Log::Warning("Network time unavailable ({} of {} endpoints asked); counting from the device clock", asked,
                       endpoints.size());
  StartRegisteredTimers();
}

std::optional<DateTime> TimeManager::ReadReply(const TimeApi& endpoint, const std::string& body) const {
  // With exceptions turned off, malformed text gives a discarded value, which is tested below.
  const engine::Json json = engine::Json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    engine::Log::Info("Network time: '{}' answered something that is not a JSON object", endpoint.api);
    return std::nullopt;
  }
  TimeData data{StringField(json, "datetime"), StringField(json, "dateTime")};
  const std::string& field = endpoint.api == TimeApiLabel ? data.dateTime : data.datetime;
  std::optional<DateTime> moment = ParseDateTime(field);
  if (!moment) engine::Log::Info("Network time: '{}' gave no readable date and time", endpoint.api);
  return moment;
}

// The lower bound also keeps an accepted time from giving negative timer seconds.
std::optional<DateTime> TimeManager::ParseDateTime(std::string_view text) {
  std::optional<DateTime> moment = DateTimeText::Parse(text);
  if (moment && *moment < DateTimeText::TimerEpoch()) return std::nullopt;
  return moment;
}

void TimeManager::StartRegisteredTimers() {
  timersStarted = true;
  // Loops over a copy, so a registration added or removed during the loop cannot invalidate it;
  // the same goes for the in-game list below.
  const auto rewards = dailyRewards;
  for (const auto& r : rewards) {
    if (!r.Alive()) continue;
    const std::string name = std::string(DailyRewardPrefix) + r.item->ID();
    // An existing timer is kept, so its moment survives restarts.
    if (!HasTimer(name)) SetActionTime(name);
  }
  const auto inGame = inGameRewards;
  for (const auto& r : inGame) {
    if (!r.Alive()) continue;
    auto* reward = dynamic_cast<InGameReward*>(r.item);
    if (!reward) continue;
    const std::string name = std::string(InGameRewardPrefix) + reward->id;
    if (!HasTimer(name)) SetActionTime(name);
    // Example: a timer stored at 1,000,000 resets its reward from 1,086,400 on. One set just above
    // is far from a day old and takes the other branch.
    if (GetCurrentTime() >= GetActionTime(name) + InGameRewardResetSeconds) {
      reward->ResetTimer();
    } else {
      reward->StartTimer();
    }
  }
  OnTimersStarted.Invoke();
}

}  // namespace crag
