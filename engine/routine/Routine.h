#pragma once
// Time-sliced routines as C++20 coroutines:
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds{0.5f}; } }
//   RoutineHandle h = StartRoutine(Blink());   // on a Behaviour; runs to its first co_await at once
//
// A Routine object owns its coroutine until a scheduler takes it. Awaiting a Routine runs it as a child (stopped
// with its parent); awaiting a RoutineHandle waits for an independently started routine to end.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/routine/Waits.h"

namespace engine {

class RoutineScheduler;
class Behaviour;

struct RoutineHandle {
  std::uint32_t id = 0;
  [[nodiscard]] bool IsNull() const { return id == 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

enum class WaitKind : std::uint8_t {
  None,            // runnable
  NextFrame,
  Seconds,
  SecondsRealtime,
  EndOfFrame,
  FixedUpdate,
  Until,
  While,
  Routine,         // another routine ends
  Async,
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    std::uint32_t id = 0;

    WaitKind wait = WaitKind::None;
    double resumeAt = 0.0;                  // Seconds / SecondsRealtime
    std::function<bool()> predicate;        // Until / While
    std::uint32_t awaitedRoutine = 0;       // Routine
    std::shared_ptr<AsyncOperationState> awaitedOperation;  // Async
    std::uint64_t suspendedAtPass = 0;      // a routine never resumes in the pass that suspended it
    int suspendedAtFrame = 0;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // Each wait records itself in the promise; the scheduler decides when to resume.
    struct Suspend {
      bool ready = false;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(Handle) const noexcept {}
      void await_resume() const noexcept {}
    };
    Suspend await_transform(NextFrame);
    Suspend await_transform(WaitForEndOfFrame);
    Suspend await_transform(WaitForFixedUpdate);
    Suspend await_transform(WaitForSeconds w);
    Suspend await_transform(WaitForSecondsRealtime w);
    // Non-trivial waits are taken by reference: GCC 12 destroys a by-value temporary of a co_await twice.
    Suspend await_transform(WaitUntil&& w);
    Suspend await_transform(WaitWhile&& w);
    Suspend await_transform(RoutineHandle other);
    Suspend await_transform(Routine&& child);
    Suspend await_transform(const AsyncOperation& op);
    Suspend await_transform(const std::shared_ptr<AsyncOperationState>& op);
  };

  Routine() = default;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }
  [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace engine
