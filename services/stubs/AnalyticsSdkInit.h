#pragma once
// Stand-in for the services' analytics start-up step, until the services subsystem's own step replaces it. It
// runs the analytics service's dependency check; the service is ready once the check reports it available.
//
// Instance() answers null until the loading controller has woken (loadedAndReady), whatever is stored.
// The step is finished when the device is offline, when the service is ready, or once its start-up time-out
// (real seconds from Run) has passed: then it carries on without the service, with one warning line.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/loading/ISequenceOrder.h"

namespace crag {

class AnalyticsSdkInit : public engine::Behaviour, public ISequenceOrder {
 public:
  // Set by the loading controller when it wakes, before the first start-up step runs.
  static inline bool loadedAndReady = false;

  [[nodiscard]] static AnalyticsSdkInit* Instance();

  [[nodiscard]] bool IsSdkReady() const { return sdkReady; }

  void Run() override;
  [[nodiscard]] bool IsFinished() override;
  // Starts a dependency check; its result arrives on the main thread.
  void InitializeSdk();

  float startupTimeoutSeconds = 5.f;

 private:
  void OnDependencyCheckCompleted(bool available);

  static inline engine::Ref<AnalyticsSdkInit> instance;
  bool sdkReady = false;
  bool ran = false;
  bool timedOut = false;
  double runAt = 0.0;
};

}  // namespace crag
