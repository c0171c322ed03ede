/*
 * Installs the defaults in Awake, starts a fetch in Run and lets IsFinished decide when start-up
 * may go on. Run raises the fetching flag; a finished activation, a failed fetch or the time-out
 * clears it, and a callback that then finds it down returns without effect. The time-out has no
 * timer of its own: it is noticed only when IsFinished is polled. Readiness is not kept here but
 * in RemoteConfigState, where the typed getters of RemoteConfigController look it up.
 */
#include "framework/remoteconfig/CragRemoteConfigController.h"

#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/sdk/RemoteConfigService.h"
#include "engine/time/WallClock.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/remoteconfig/RemoteConfigSO.h"
#include "framework/remoteconfig/RemoteConfigState.h"
#include "services/network/NetworkController.h"

namespace crag {

CragRemoteConfigController::CragRemoteConfigController(const CragRemoteConfigController& other)
    : engine::Behaviour(other),
      ISequenceOrder(other),
      remoteConfigSO(other.remoteConfigSO),
      startupTimeoutSeconds(other.startupTimeoutSeconds) {}

CragRemoteConfigController* CragRemoteConfigController::Instance() {
  if (CragRemoteConfigController* claimed = instance.get()) return claimed;
  // With no current world nothing is searched or cached, so a later call tries again.
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<CragRemoteConfigController>();
  return instance.get();
}

void CragRemoteConfigController::Awake() {
  if (!instance) instance = this;
  std::map<std::string, std::string> defaults;
  if (remoteConfigSO) {
    for (const RemoteConfigVO& row : remoteConfigSO->sheetData) {
      if (!defaults.emplace(row.keys, row.default_Value).second) {
        engine::Log::Error("Remote configuration default '{}' is listed twice; the first value is kept", row.keys);
      }
    }
  } else {
    engine::Log::Error("Remote configuration step has no defaults asset; values read before a fetch are missing");
  }
  // Copied before the map is moved into the service on the next line, so the order matters.
  // RemoteConfigController falls back to this copy when an active value cannot be read.
  RemoteConfigState::Current().defaults = {defaults.begin(), defaults.end()};
  (void)engine::RemoteConfigService::DefaultInstance().SetDefaultsAsync(std::move(defaults));
}

void CragRemoteConfigController::Run() {
  // Values already settled stay readable while a new fetch runs; a good answer replaces them.
  fetching = true;
  runAt = engine::World::Current().System<engine::WallClock>().Now();
  // The callback keeps its own run number: after a second Run raises runCount from 1 to 2, the
  // first fetch's answer is dropped.
  const int thisRun = ++runCount;
  engine::RemoteConfigService::DefaultInstance().FetchAsync(0.0).ContinueWithOnMainThread(
      this, [this, thisRun](const engine::SdkVoidTask& task) {
        if (thisRun == runCount) OnFetchCompleted(task.IsCompletedSuccessfully(), task.Error());
      });
}

void CragRemoteConfigController::OnFetchCompleted(bool completed, const std::string& error) {
  if (!fetching) return;  // settled already (time-out)
  engine::RemoteConfigService& service = engine::RemoteConfigService::DefaultInstance();
  if (!completed || service.Info().lastFetchStatus != engine::LastFetchStatus::Success) {
    SettleOnDefaults(error.empty() ? std::string_view("the fetch failed") : std::string_view(error));
    return;
  }
  const int thisRun = runCount;
  service.ActivateAsync().ContinueWithOnMainThread(this, [this, thisRun](const engine::SdkTask<bool>& task) {
    // Activation is a second wait, during which a new Run or the time-out may have come, so both
    // are tested again.
    if (thisRun != runCount || !fetching) return;
    if (!task.IsCompletedSuccessfully()) {
      engine::Log::Warning("Remote configuration could not be activated ({}); the previous values stand",
                           task.Error());
    }
    // Reached after a failed activation too, so the step ends either way.
    fetching = false;
    RemoteConfigController::SetReady(true);
  });
}

void CragRemoteConfigController::SettleOnDefaults(std::string_view why) {
  fetching = false;
  // If values were settled earlier they stay in use, and no warning is logged.
  if (!RemoteConfigController::IsReady()) {
    engine::Log::Warning("Remote configuration unavailable ({}); starting with the defaults", why);
  }
  RemoteConfigController::SetReady(true);
}

bool CragRemoteConfigController::IsFinished() {
  if (!NetworkController::IsOnline()) {
    RemoteConfigController::SetReady(true);
    return true;
  }
  // With runAt at 100.0 and the default 5 seconds, a poll at 104.9 still waits and one at 105.0
  // settles.
  if (fetching && engine::World::Current().System<engine::WallClock>().Now() - runAt >= startupTimeoutSeconds) {
    SettleOnDefaults("no answer within the start-up time-out");
  }
  // Both tests are needed: during a repeated fetch IsReady can still be true from before, and only
  // the flag keeps the step open.
  return RemoteConfigController::IsReady() && !fetching;
}

}  // namespace crag
