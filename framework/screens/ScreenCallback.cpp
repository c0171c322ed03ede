#include "framework/screens/ScreenCallback.h"

#include <algorithm>

namespace crag {

ScreenCallback::ScreenCallback(Listener listener) { Add(std::move(listener)); }

void ScreenCallback::Add(Listener listener) {
  if (listener) entries_.push_back({{}, false, std::move(listener)});
}

void ScreenCallback::Add(Key key, Listener listener) {
  if (listener) entries_.push_back({key, true, std::move(listener)});
}

bool ScreenCallback::Remove(Key key) {
  // The latest listener with that key goes first, as a delegate removes its last matching entry.
  auto it = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& e) { return e.keyed && e.key == key; });
  if (it == entries_.rend()) return false;
  entries_.erase(std::next(it).base());
  return true;
}

void ScreenCallback::Invoke() const {
  if (entries_.empty()) return;
  const std::vector<Entry> snapshot = entries_;
  for (const Entry& entry : snapshot) entry.listener();
}

}  // namespace crag
