#pragma once
// A widget's event (a button's onClick, a slider's onValueChanged) with two listener lists kept apart:
//
// - persistent listeners are part of the widget's authored data (the designer's click list): a target object and
//   one of its methods. They are copied with the widget by Instantiate, the target remapped into the copy, and
//   RemoveAllListeners leaves them alone;
// - runtime listeners are added by code, by id; they are never copied and RemoveAllListeners drops only them.
//
// Invoke calls the persistent listeners first, then the runtime ones, over the lists as they stood when the
// call began: a listener added during the call waits for the next one; one removed during it is still called.
// A persistent listener whose target has been destroyed is skipped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class UIEvent {
 public:
  using Callback = std::function<void(Args...)>;

  UIEvent() = default;
  // Persistent calls travel with the copy; runtime listeners stay with the original.
  UIEvent(const UIEvent& other) { CopyPersistent(other); }
  UIEvent& operator=(const UIEvent& other) {
    if (this != &other) {
      CopyPersistent(other);
      runtime_.clear();
    }
    return *this;
  }
  ~UIEvent() = default;

  // ---- runtime listeners ----
  ListenerId AddListener(Callback callback) {
    const ListenerId id = ++nextId_;
    runtime_.push_back(std::make_shared<Runtime>(Runtime{id, std::move(callback), false}));
    return id;
  }
  // False when no runtime listener has that id.
  bool RemoveListener(ListenerId id) {
    for (auto& r : runtime_) {
      if (r->id == id && !r->removed) {
        r->removed = true;
        Compact();
        return true;
      }
    }
    return false;
  }
  void RemoveAllListeners() {
    for (auto& r : runtime_) r->removed = true;
    Compact();
  }
  [[nodiscard]] int RuntimeListenerCount() const {
    int n = 0;
    for (const auto& r : runtime_) n += r->removed ? 0 : 1;
    return n;
  }

  // ---- persistent (authored) listeners ----
  template <class T>
  void AddPersistentListener(T* target, void (T::*method)(Args...), std::string methodName = {}) {
    Persistent p;
    p.target = static_cast<Object*>(target);
    p.hasTarget = true;
    p.methodName = std::move(methodName);
    p.call = [method](Object* object, Args... args) { (static_cast<T*>(object)->*method)(args...); };
    persistent_.push_back(std::make_shared<Persistent>(std::move(p)));
  }
  // A persistent call to a free function or a static method (no target to remap).
  void AddPersistentListener(std::function<void(Args...)> function, std::string methodName = {}) {
    Persistent p;
    p.methodName = std::move(methodName);
    p.call = [fn = std::move(function)](Object*, Args... args) { fn(args...); };
    persistent_.push_back(std::make_shared<Persistent>(std::move(p)));
  }
  void RemovePersistentListener(int index) {
    if (index >= 0 && index < static_cast<int>(persistent_.size())) persistent_.erase(persistent_.begin() + index);
  }
  [[nodiscard]] int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  [[nodiscard]] const std::string& GetPersistentMethodName(int index) const {
    return persistent_.at(index)->methodName;
  }
  [[nodiscard]] Object* GetPersistentTarget(int index) const { return persistent_.at(index)->target.get(); }

  void Invoke(Args... args) {
    ++depth_;
    const std::size_t persistentCount = persistent_.size();
    for (std::size_t i = 0; i < persistentCount && i < persistent_.size(); ++i) {
      std::shared_ptr<Persistent> p = persistent_[i];  // the call may edit the list
      Object* target = p->target.get();
      if (p->hasTarget && target == nullptr) continue;
      p->call(target, args...);
    }
    const std::size_t runtimeCount = runtime_.size();
    for (std::size_t i = 0; i < runtimeCount && i < runtime_.size(); ++i) {
      std::shared_ptr<Runtime> r = runtime_[i];  // kept alive across a RemoveListener inside the call
      r->callback(args...);
    }
    --depth_;
    Compact();
  }

 private:
  struct Persistent {
    Ref<Object> target;
    bool hasTarget = false;
    std::string methodName;
    std::function<void(Object*, Args...)> call;
  };
  struct Runtime {
    ListenerId id;
    Callback callback;
    bool removed;
  };
  void CopyPersistent(const UIEvent& other) {
    persistent_.clear();
    // Deep copies, so each Ref is remapped into an Instantiate copy.
    for (const auto& p : other.persistent_) persistent_.push_back(std::make_shared<Persistent>(*p));
  }
  void Compact() {
    if (depth_ > 0) return;
    std::erase_if(runtime_, [](const std::shared_ptr<Runtime>& r) { return r->removed; });
  }

  std::vector<std::shared_ptr<Persistent>> persistent_;
  std::vector<std::shared_ptr<Runtime>> runtime_;
  ListenerId nextId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
