#pragma once
// The bridge to the maker's Android job scheduler, which sends queued analytics events later without the game
// running. When it starts it makes the scheduler's Java object (none when the maker's library is missing). At most
// one job is scheduled per run of the app. The job reports when it has taken the events, possibly from its own
// thread; the report reaches the game on the main thread, through the callback given with the hand-off.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sdk/JavaObject.h"

namespace crag {

class NorvaneBackgroundService : public engine::Behaviour {
 public:
  static constexpr std::int32_t JobKind = 10;

  NorvaneBackgroundService() = default;
  // A copy makes its own scheduler object when it starts.
  NorvaneBackgroundService(const NorvaneBackgroundService& other) : engine::Behaviour(other) {}

  [[nodiscard]] static NorvaneBackgroundService* Instance();

  // Schedules the background job with the serialised events; true when it was scheduled by this call. onTaken
  // runs on the main thread once the job reports the events taken (never, when it was not scheduled).
  bool StartBackgroundService(const std::optional<std::string>& serializedEvents, std::function<void()> onTaken = {});

  [[nodiscard]] bool IsCalled() const { return isCalled; }
  [[nodiscard]] bool HasScheduler() const { return jobScheduler.has_value(); }

  void Start() override;
  void OnDestroy() override;

 private:
  void OnJobTaken();

  static inline engine::Ref<NorvaneBackgroundService> instance;
  std::optional<engine::JavaObject> jobScheduler;
  bool isCalled = false;
  std::function<void()> pendingTaken;
  bool listening = false;
};

}  // namespace crag
