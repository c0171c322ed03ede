#pragma once
// What a routine can co_await. Scaled waits count game time and stop at time scale 0; the realtime one does not.

#include <functional>
#include <memory>

namespace engine {

struct NextFrame {};                 // resume in the next frame's routine pass
struct WaitForEndOfFrame {};         // resume after this frame is rendered
struct WaitForFixedUpdate {};        // resume after the next fixed step's physics
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;   // resume once true (checked once a frame)
};
struct WaitWhile {
  std::function<bool()> predicate;   // resume once false (checked once a frame)
};

// Shared state of something that finishes later (scene load, web request). Awaitable from a routine.
class AsyncOperationState {
 public:
  virtual ~AsyncOperationState() = default;
  [[nodiscard]] bool isDone() const { return done_; }
  [[nodiscard]] float progress() const { return progress_; }

  void SetProgress(float p) { progress_ = p; }
  void Complete() {
    progress_ = 1.f;
    done_ = true;
  }

 private:
  float progress_ = 0.f;
  bool done_ = false;
};

// A handle to an AsyncOperationState; co_await it to resume once it is done.
class AsyncOperation {
 public:
  AsyncOperation() = default;
  explicit AsyncOperation(std::shared_ptr<AsyncOperationState> state) : state_(std::move(state)) {}
  [[nodiscard]] bool isDone() const { return !state_ || state_->isDone(); }
  [[nodiscard]] float progress() const { return state_ ? state_->progress() : 1.f; }
  [[nodiscard]] const std::shared_ptr<AsyncOperationState>& State() const { return state_; }

 protected:
  std::shared_ptr<AsyncOperationState> state_;
};

}  // namespace engine
