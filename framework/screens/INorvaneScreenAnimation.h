#pragma once
// How a screen shows and hides itself. The two callbacks are read and replaced through the returned
// references (get and set). Contract the screen manager relies on: PlayOutroAnimation leaves the screen's object
// inactive once the outro has ended. The framework never calls StopAnimation.

#include "framework/screens/ScreenCallback.h"

namespace engine {
class Object;
}

namespace crag {

class INorvaneScreenAnimation {
 public:
  virtual ~INorvaneScreenAnimation() = default;

  [[nodiscard]] virtual ScreenCallback& OnIntroAnimationComplete() = 0;
  [[nodiscard]] virtual ScreenCallback& OnOutroAnimationComplete() = 0;
  virtual void PlayIntroAnimation() = 0;
  virtual void PlayOutroAnimation() = 0;
  virtual void StopAnimation() = 0;

  // What an object reference names: a game object's first component that implements the interface, or the
  // object itself (a component or a configuration asset); null when neither.
  [[nodiscard]] static INorvaneScreenAnimation* Resolve(engine::Object* object);
};

}  // namespace crag
