#pragma once
// Typed multicast callbacks.
//
// Listeners run in the order they subscribed. A raise walks the list as it stood when the raise began: a listener
// added during the raise waits for the next one; a listener unsubscribed during the raise is still called by it
// (its entry lives until the raise ends), unless its Subscription handle was destroyed or its owner object is
// gone, because then whatever the callback captured may be gone too.
//
// Copying an Event yields an empty one (an object's copy never inherits another's listeners).

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/event/Subscription.h"

namespace engine {

namespace detail {
// Tells whether the object a listener belongs to is still alive; set by the core, null means "no owner check".
using OwnerAliveFn = bool (*)(std::uint64_t ownerKey);
extern OwnerAliveFn ownerAliveCheck;
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() : core_(std::make_shared<Core>()) {}
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) {
    core_ = std::make_shared<Core>();
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;
  ~Event() = default;

  // ownerKey: the packed ObjectId of the listening object (0 for none); see Object::Key().
  [[nodiscard]] Subscription Subscribe(Callback callback, std::uint64_t ownerKey = 0) {
    Core& core = *core_;
    auto entry = std::make_unique<Entry>();
    entry->id = ++core.nextId;
    entry->ownerKey = ownerKey;
    entry->callback = std::move(callback);
    const std::uint64_t id = entry->id;
    core.entries.push_back(std::move(entry));
    return Subscription(core_, id);
  }

  void Invoke(Args... args) const {
    // The core may be replaced by a listener assigning to this event; keep it alive for the walk.
    std::shared_ptr<Core> core = core_;
    const std::size_t count = core->entries.size();
    ++core->raiseDepth;
    for (std::size_t i = 0; i < count; ++i) {
      Entry& entry = *core->entries[i];
      if (entry.handleGone) continue;
      if (entry.removed && entry.ownerKey != 0 && detail::ownerAliveCheck && !detail::ownerAliveCheck(entry.ownerKey))
        continue;
      entry.callback(args...);
    }
    if (--core->raiseDepth == 0) core->Compact();
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

  [[nodiscard]] std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (const auto& e : core_->entries) n += e->removed ? 0 : 1;
    return n;
  }

  // Drops every listener (their Subscriptions become no-ops).
  void Clear() { core_->RemoveAll(); }

 private:
  struct Entry {
    std::uint64_t id = 0;
    std::uint64_t ownerKey = 0;
    Callback callback;
    bool removed = false;
    bool handleGone = false;
  };

  struct Core final : detail::EventCoreBase {
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t nextId = 0;
    int raiseDepth = 0;

    void Remove(std::uint64_t id, bool handleDestroyed) override {
      for (auto& e : entries) {
        if (e->id != id) continue;
        e->removed = true;
        e->handleGone = e->handleGone || handleDestroyed;
      }
      if (raiseDepth == 0) Compact();
    }
    void RemoveAll() {
      for (auto& e : entries) e->removed = true;
      if (raiseDepth == 0) Compact();
    }
    void Compact() {
      std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    }
  };

  std::shared_ptr<Core> core_;
};

}  // namespace engine
