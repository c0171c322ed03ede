#pragma once
// A list of parameterless listeners with the value semantics of a multicast delegate: a copy is a snapshot of
// the listeners, so a tween handed the list when it started calls exactly those listeners when it completes,
// whatever was added or removed since. A component adds its own listeners under a key (its object key and a
// slot of its choosing) and removes them by that key; anonymous listeners can only be cleared.

#include <cstdint>
#include <functional>
#include <vector>

namespace crag {

class ScreenCallback {
 public:
  using Listener = std::function<void()>;
  struct Key {
    std::uint64_t owner = 0;
    int slot = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };

  ScreenCallback() = default;
  // One anonymous listener (assignment of a single handler).
  ScreenCallback(Listener listener);  // NOLINT(google-explicit-constructor)

  void Add(Listener listener);
  void Add(Key key, Listener listener);
  // False when no listener has that key.
  bool Remove(Key key);
  void Clear() { entries_.clear(); }

  // Calls every listener of the list as it is now; listeners may change the list while it runs.
  void Invoke() const;
  void operator()() const { Invoke(); }

  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] int size() const { return static_cast<int>(entries_.size()); }
  explicit operator bool() const { return !empty(); }

 private:
  struct Entry {
    Key key;
    bool keyed = false;
    Listener listener;
  };
  std::vector<Entry> entries_;
};

}  // namespace crag
