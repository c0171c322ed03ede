#pragma once
// A behaviour that runs a clip's animation events by name: the animator offers every event of its clips to
// each component on its own object that implements this. Return true when the name was yours, so the
// animator does not report the event as unreceived.
//
//   class LoadingBar : public Behaviour, public AnimationEventReceiver {
//     bool OnAnimationEvent(const AnimationEvent& e) override {
//       if (e.functionName != "OnLoadingBarDone") return false;
//       OnLoadingBarDone();
//       return true;
//     }
//   };
// Handlers can also be registered by name with Animator::AddEventHandler.

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
