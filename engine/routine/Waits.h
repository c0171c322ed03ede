#pragma once
// What a routine can co_await. Scaled waits count game time and stop at time scale 0; the realtime one does not.

#include <functional>
#include <memory>
#include <type_traits>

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
namespace detail {
// GCC 12 destroys a temporary closure inside a co_await expression twice. A closure that owns nothing (captures
// by reference, `this`, or plain values) is unaffected, so predicates must be trivially destructible; keep owned
// state in the routine's locals and capture it by reference.
template <class F>
constexpr bool kSafePredicate = std::is_trivially_destructible_v<std::remove_cvref_t<F>> ||
                                std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>;
}  // namespace detail

// Resume once the predicate is true (checked once a frame).
struct WaitUntil {
  template <class F>
  WaitUntil(F&& f) : predicate(std::forward<F>(f)) {  // NOLINT(google-explicit-constructor)
    static_assert(detail::kSafePredicate<F>, "capture by reference or by trivially destructible value");
  }
  std::function<bool()> predicate;
};
// Resume once the predicate is false (checked once a frame).
struct WaitWhile {
  template <class F>
  WaitWhile(F&& f) : predicate(std::forward<F>(f)) {  // NOLINT(google-explicit-constructor)
    static_assert(detail::kSafePredicate<F>, "capture by reference or by trivially destructible value");
  }
  std::function<bool()> predicate;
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
