#pragma once
// The social SDK's start-up step. Online, Run initialises the SDK; offline it does nothing and the step is done
// (the SDK is not started later). The SDK may call back on its own thread: the callbacks only post to the main
// thread, where `initialized` is kept. The step is finished offline, once the SDK is initialised, or once its
// initialisation has answered with a failure (one info line); an SDK that never answers is the loading
// controller's start-up time-out to settle.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/loading/ISequenceOrder.h"

namespace crag {

class SocialSdkManager : public engine::Behaviour, public ISequenceOrder {
 public:
  [[nodiscard]] static SocialSdkManager* Instance();

  void Run() override;
  [[nodiscard]] bool IsFinished() override;

  // Main thread (posted there by the SDK's callbacks).
  void OnInitComplete();
  void OnHideGame(bool gameShown);

  [[nodiscard]] bool IsInitialized() const { return initialized; }

 private:
  static inline engine::Ref<SocialSdkManager> instance;
  bool initialized = false;
  bool answered = false;
};

}  // namespace crag
