#pragma once
// An engine module that takes part in the frame (physics, tweens, animators, camera rig, render, audio, ...).
// Made on first use by World::System<T>() and destroyed with the world, after every game object.

namespace engine {

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void OnInput() {}                     // start of the frame: input, main-thread dispatch
  virtual void OnFixedStep(float /*fixedDeltaTime*/) {}   // after FixedUpdate: simulate
  virtual void OnFixedStepCallbacks() {}        // trigger and collision callbacks
  virtual void OnTweens() {}
  virtual void OnAnimators() {}
  virtual void OnCameraRig() {}                 // after LateUpdate
  virtual void OnRender() {}
  virtual void OnFrameEnd() {}                  // after destruction and scene activation
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
};

}  // namespace engine
