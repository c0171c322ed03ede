#pragma once
// The game's clock for countdowns and dated events. It takes the current time once from the network time
// endpoints (asked in turn, each with a time-out, the whole query bounded), else from the device's UTC clock,
// and from then on counts real time: the clock keeps running while the game is paused (time scale 0) and while
// the app is in the background. Named action timers are the moment something happened, stored in the settings
// store under name + "Time" as float seconds since 2022-01-01 (8 s steps in 2024-2026, 16 s after).
//
// Countdown rewards and dated events register with it; once the clock is settled (network time, or the device
// clock after the last endpoint failed) the registered rewards get their timers started, once. Replies are
// JSON; their date and time are read with the zone offset honoured. A reply that fails, hangs, is not JSON or
// holds no plausible time counts as a failed endpoint; falling back to the device clock logs one warning.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"
#include "framework/time/DateTimeText.h"
#include "framework/time/ITimeManager.h"
#include "framework/time/TimeApi.h"

namespace crag {

class IDailyEvent;
class IDailyReward;

class TimeManager : public engine::Behaviour, public ITimeManager {
 public:
  static constexpr std::string_view SettingsAsset = "network_time";
  static constexpr std::string_view TimerSuffix = "Time";
  static constexpr std::string_view DailyRewardPrefix = "DailyReward_";
  static constexpr std::string_view InGameRewardPrefix = "InGameReward_";
  static constexpr std::string_view TimeApiLabel = "timeapi";
  static constexpr float InGameRewardResetSeconds = 86'400.f;

  // A time endpoint's reply: every endpoint but "timeapi" gives its time in the first field.
  struct TimeData {
    std::string datetime;
    std::string dateTime;
  };

  // Starts on the device's UTC clock.
  TimeManager();
  // Designer fields; the copy starts on the device clock and asks the network itself.
  TimeManager(const TimeManager& other);

  // The cached manager, else the first one in the scene (then cached); null when there is none.
  [[nodiscard]] static TimeManager* Instance();

  [[nodiscard]] DateTime Now() const;
  // Seconds from 2022-01-01 to Now.
  [[nodiscard]] float GetCurrentTime() const;

  void SetActionTime(std::string_view name);
  // 0 when there is no such timer.
  [[nodiscard]] float GetActionTime(std::string_view name) const;
  [[nodiscard]] bool HasTimer(std::string_view name) const;
  void RemoveTimer(std::string_view name);

  void AddDailyReward(IDailyReward* reward) override;
  void RemoveDailyReward(IDailyReward* reward) override;
  void AddInGameReward(IDailyReward* reward);
  void RemoveInGameReward(IDailyReward* reward);
  void AddDailyEvent(IDailyEvent* dailyEvent) override;
  void RemoveDailyEvent(IDailyEvent* dailyEvent) override;

  // Asks the network again (nothing in the game does).
  void GetUTCTime(bool unused);
  engine::Routine GetRealDateTimeFromAPI(bool unused);

  // The moment in a reply's date-time text; nullopt when it holds none or one before 2022 (no real clock).
  [[nodiscard]] static std::optional<DateTime> ParseDateTime(std::string_view text);

  [[nodiscard]] bool IsQuerying() const { return querying; }
  [[nodiscard]] bool HasNetworkTime() const { return hasNetworkTime; }
  [[nodiscard]] bool TimersStarted() const { return timersStarted; }
  // Raised once the registered rewards' timers have been started.
  engine::Event<> OnTimersStarted;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // ---- settings (from the settings asset when the object wakes) ----
  std::vector<TimeApi> timeURLs;
  float requestTimeoutSeconds = 3.f;
  float totalTimeoutSeconds = 5.f;

 private:
  template <class T>
  struct Registration {
    T* item = nullptr;
    engine::Ref<engine::Object> owner;  // set when the item is an engine object: a destroyed one is skipped
    bool owned = false;
    [[nodiscard]] bool Alive() const { return !owned || owner.get() != nullptr; }
  };
  template <class T>
  static Registration<T> Register(T* item);

  void StartRegisteredTimers();
  [[nodiscard]] std::optional<DateTime> ReadReply(const TimeApi& endpoint, const std::string& body) const;
  [[nodiscard]] static std::string TimerKey(std::string_view name);
  [[nodiscard]] static double RealSeconds();
  // The query's budget is about the network: wall-clock seconds, however fast a headless run's clock goes.
  [[nodiscard]] static double WallSeconds();
  [[nodiscard]] bool RequestEnded() const;
  void StartQuery();

  std::vector<Registration<IDailyEvent>> dailyEvents;
  std::vector<Registration<IDailyReward>> dailyRewards;
  std::vector<Registration<IDailyReward>> inGameRewards;

  // Now = anchorTime + (real seconds - anchorRealSeconds).
  DateTime anchorTime;
  double anchorRealSeconds = 0.0;

  engine::WebRequest request;
  double queryDeadline = 0.0;
  engine::RoutineHandle query;
  bool querying = false;
  bool hasNetworkTime = false;
  bool timersStarted = false;
  bool started = false;

  static inline engine::Ref<TimeManager> instance;
};

}  // namespace crag
