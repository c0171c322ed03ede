#pragma once
// The handler list of an ad object's event. The SDK may raise its events from any thread, so the list is guarded:
// a raise calls the handlers as they stood when it began, outside the lock, so a handler may add or remove
// handlers (its own included) without deadlock.

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class AdHandlerList {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Handler handler) {
    std::lock_guard lock(mutex_);
    entries_.push_back({++nextId_, std::move(handler)});
    return nextId_;
  }
  void Remove(Id id) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  [[nodiscard]] std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
  }
  void Raise(const Args&... args) const {
    std::vector<Entry> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = entries_;
    }
    for (const Entry& entry : snapshot) entry.handler(args...);
  }

 private:
  struct Entry {
    Id id = 0;
    Handler handler;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  Id nextId_ = 0;
};

}  // namespace engine
