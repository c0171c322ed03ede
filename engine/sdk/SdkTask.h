#pragma once
// The asynchronous result of an SDK call, the way the phone SDKs hand them out: poll it, co_await it from a
// routine, or continue on the main thread.
//
//   sdk.CheckAndFixDependenciesAsync().ContinueWithOnMainThread(this, [this](const SdkTask<DependencyStatus>& t) {
//     sdkReady = t.IsCompletedSuccessfully() && t.Result() == DependencyStatus::Available;
//   });
//
// Continuations run on the main thread at the dispatcher's point of the frame, never inside the call that adds
// them; one given an owner object is skipped once that object is destroyed. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/net/MainThreadDispatcher.h"
#include "engine/routine/Waits.h"

namespace engine {

enum class TaskStatus : std::uint8_t { Pending, Completed, Faulted, Canceled };

// The result of tasks that only finish.
struct Unit {
  friend bool operator==(Unit, Unit) = default;
};

template <class T>
class SdkTask;

template <class T>
class SdkTaskState final : public AsyncOperationState {
 public:
  struct Continuation {
    bool hasOwner = false;
    Ref<Object> owner;
    std::function<void(const SdkTask<T>&)> run;
  };

  TaskStatus status = TaskStatus::Pending;
  std::optional<T> result;
  std::string error;
  std::vector<Continuation> continuations;
};

template <class T>
class SdkTask : public AsyncOperation {
 public:
  using State = SdkTaskState<T>;
  using Continuation = std::function<void(const SdkTask&)>;

  SdkTask() = default;
  explicit SdkTask(std::shared_ptr<State> state) : AsyncOperation(std::move(state)) {}

  [[nodiscard]] static SdkTask MakePending() { return SdkTask(std::make_shared<State>()); }

  [[nodiscard]] TaskStatus Status() const { return state_ ? Data()->status : TaskStatus::Canceled; }
  [[nodiscard]] bool IsCompleted() const { return Status() != TaskStatus::Pending; }
  [[nodiscard]] bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Completed; }
  [[nodiscard]] bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  [[nodiscard]] bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  // The value of a task that completed successfully; a default value otherwise.
  [[nodiscard]] const T& Result() const {
    static const T none{};
    return state_ && Data()->result ? *Data()->result : none;
  }
  [[nodiscard]] const std::string& Error() const {
    static const std::string none;
    return state_ ? Data()->error : none;
  }

  void ContinueWithOnMainThread(Continuation run) const { Add(false, nullptr, std::move(run)); }
  void ContinueWithOnMainThread(Object* owner, Continuation run) const { Add(true, owner, std::move(run)); }

  // ---- the SDK side (main thread) ----
  void SetResult(T value) const {
    if (!Pending()) return;
    Data()->result = std::move(value);
    Finish(TaskStatus::Completed);
  }
  void SetError(std::string error) const {
    if (!Pending()) return;
    Data()->error = std::move(error);
    Finish(TaskStatus::Faulted);
  }
  void SetCanceled() const {
    if (Pending()) Finish(TaskStatus::Canceled);
  }

 private:
  [[nodiscard]] State* Data() const { return static_cast<State*>(state_.get()); }
  [[nodiscard]] bool Pending() const { return state_ && Data()->status == TaskStatus::Pending; }

  void Add(bool hasOwner, Object* owner, Continuation run) const {
    if (!state_ || !run) return;
    typename State::Continuation c{hasOwner, Ref<Object>(owner), std::move(run)};
    if (Pending()) {
      Data()->continuations.push_back(std::move(c));
      return;
    }
    // Already finished: still on the dispatcher's beat, not inside this call.
    MainThreadDispatcher::Current().Post([task = *this, c = std::move(c)] { Run(task, c); });
  }

  void Finish(TaskStatus status) const {
    Data()->status = status;
    Data()->Complete();
    std::vector<typename State::Continuation> pending = std::move(Data()->continuations);
    Data()->continuations.clear();
    for (const auto& c : pending) Run(*this, c);
  }

  static void Run(const SdkTask& task, const typename State::Continuation& c) {
    if (c.hasOwner && !c.owner) return;
    c.run(task);
  }
};

using SdkVoidTask = SdkTask<Unit>;

}  // namespace engine
