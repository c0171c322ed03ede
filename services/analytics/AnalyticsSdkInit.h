#pragma once
// The analytics start-up step: it runs the analytics SDK's dependency check and keeps the SDK's default app once
// the check reports the SDK available. The check's answer may come on a worker thread; it reaches this component
// only through the main-thread dispatcher, so `sdkReady` is only ever touched on the main thread.
//
// Instance() answers null until the loading controller has woken (loadedAndReady), whatever exists. The step is
// finished when the device is offline, once the SDK is ready, or once a check has answered that it is not (waiting
// longer would not change that answer; the reachability poll asks again when the device comes online). A check
// that never answers is the loading controller's start-up time-out to settle.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "framework/loading/ISequenceOrder.h"

namespace crag {

class AnalyticsSdkInit : public engine::Behaviour, public ISequenceOrder {
 public:
  // The parameter of "custom_session_start": the SDK's product name and "Initialized", joined by '_' because the
  // analytics service takes no blanks in parameter names.
  static constexpr std::string_view SessionStartEvent = "custom_session_start";

  // Set by the loading controller when it wakes, before the first start-up step runs. Main thread only.
  static inline bool loadedAndReady = false;

  [[nodiscard]] static AnalyticsSdkInit* Instance();

  [[nodiscard]] bool IsSdkReady() const { return sdkReady; }
  // Checks started and answered in this component's life.
  [[nodiscard]] int ChecksStarted() const { return checksStarted; }
  [[nodiscard]] int ChecksAnswered() const { return checksAnswered; }

  void Run() override;
  [[nodiscard]] bool IsFinished() override;
  // Starts a dependency check; its answer arrives on the main thread.
  void InitializeSdk();
  void OnDependencyCheckCompleted(engine::DependencyStatus result);

  bool sdkReady = false;

 private:
  static inline engine::Ref<AnalyticsSdkInit> instance;
  engine::AnalyticsApp* app = nullptr;
  int checksStarted = 0;
  int checksAnswered = 0;
};

}  // namespace crag
