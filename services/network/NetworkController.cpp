/*
 * Keeps a stored online flag that other code can ask for without touching the platform. Awake and
 * Run read the platform directly; the poll, restarted on each enable, updates the flag on a change
 * and may start analytics.
 */
#include "services/network/NetworkController.h"

#include "engine/app/Application.h"
#include "engine/core/FindCached.h"
#include "engine/core/World.h"
#include "services/analytics/AnalyticsSdkInit.h"

namespace crag {
namespace {

bool Reachable(engine::NetworkReachability state) { return state != engine::NetworkReachability::NotReachable; }

}  // namespace

NetworkController* NetworkController::Instance() { return engine::FindCached(instance); }

bool NetworkController::IsOnline() {
  if (const NetworkController* network = Instance()) return network->HasAccessToInternet();
  return Reachable(engine::Application::internetReachability());
}

void NetworkController::Awake() { hasAccessToInternet = Reachable(engine::Application::internetReachability()); }

void NetworkController::OnEnable() { StartReachabilityPoll(); }

void NetworkController::OnDisable() { StopRoutine(pollRoutine); }

void NetworkController::Run() {
  hasAccessToInternet = Reachable(engine::Application::internetReachability());
  isInitialized = true;
}

void NetworkController::StartReachabilityPoll() {
  // Stopping the earlier routine first keeps repeated calls from leaving two polls running.
  StopRoutine(pollRoutine);
  pollRoutine = StartRoutine(ReachabilityPollRoutine());
}

engine::Routine NetworkController::ReachabilityPollRoutine() {
  // Until the analytics object exists the poll does not refresh the flag, which keeps the value
  // from Awake or Run.
  co_await engine::WaitUntil{[] { return AnalyticsSdkInit::Instance() != nullptr; }};
  while (true) {
    const engine::NetworkReachability now = engine::Application::internetReachability();
    // The stored state begins as NotReachable, so a device that is online at the first pass counts
    // as changed and the SDK is started then. Later passes without a change do not try again.
    if (now != lastReachability) {
      lastReachability = now;
      hasAccessToInternet = Reachable(now);
      AnalyticsSdkInit* analytics = AnalyticsSdkInit::Instance();
      if (analytics && hasAccessToInternet && !analytics->sdkReady) analytics->InitializeSdk();
    }
    co_await engine::WaitForSeconds{PollSeconds};
  }
}

}  // namespace crag
