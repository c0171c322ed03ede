#include "services/analytics/AnalyticsSdkInit.h"

#include <memory>
#include <string>

#include "engine/app/DeviceOnline.h"
#include "engine/core/FindCached.h"
#include "engine/net/MainThreadDispatcher.h"

namespace crag {

AnalyticsSdkInit* AnalyticsSdkInit::Instance() { return loadedAndReady ? engine::FindCached(instance) : nullptr; }

void AnalyticsSdkInit::Run() { InitializeSdk(); }

bool AnalyticsSdkInit::IsFinished() { return !engine::DeviceOnline() || sdkReady || checksAnswered > 0; }

void AnalyticsSdkInit::InitializeSdk() {
  ++checksStarted;
  // The continuation may run on the SDK's own thread: it only posts the answer to the main thread. A shared
  // handle, because the weak reference itself is resolved on the main thread only.
  const std::shared_ptr<engine::DispatchQueue> mainThread = engine::MainThreadDispatcher::Current().Queue();
  auto self = std::make_shared<const engine::Ref<AnalyticsSdkInit>>(this);
  engine::AnalyticsSdk::Current().CheckAndFixDependencies([mainThread, self](engine::DependencyStatus result) {
    mainThread->Post([self, result] {
      if (AnalyticsSdkInit* step = self->get()) step->OnDependencyCheckCompleted(result);
    });
  });
}

void AnalyticsSdkInit::OnDependencyCheckCompleted(engine::DependencyStatus result) {
  ++checksAnswered;
  if (result != engine::DependencyStatus::Available) {
    sdkReady = false;
    return;
  }
  engine::AnalyticsSdk& sdk = engine::AnalyticsSdk::Current();
  app = &sdk.DefaultApp();
  sdkReady = true;
  sdk.LogEvent(SessionStartEvent, {{std::string(engine::AnalyticsSdk::kProductName) + "_Initialized", "true"}});
}

}  // namespace crag
