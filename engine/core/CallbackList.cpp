/*
 * Keeps components sorted by sequence number. During a walk, Add queues and Remove only blanks the
 * entry, since shifting items would make the walk's index skip or repeat one. Settle then erases
 * the blanks and merges the queue.
 */
#include "engine/core/CallbackList.h"

#include <algorithm>

namespace engine {

void CallbackList::Add(Component* component, std::uint64_t sequence) {
  if (walking_) {
    pending_.push_back({component, sequence});
  } else {
    Insert({component, sequence});
  }
}

void CallbackList::Insert(Item item) {
  // Finds the first entry not below the new sequence: 5 goes into 2, 4, 9 just before 9.
  auto it = std::lower_bound(items_.begin(), items_.end(), item.sequence,
                             [](const Item& a, std::uint64_t s) { return a.sequence < s; });
  items_.insert(it, item);
}

void CallbackList::Remove(Component* component, std::uint64_t sequence) {
  auto it = std::lower_bound(items_.begin(), items_.end(), sequence,
                             [](const Item& a, std::uint64_t s) { return a.sequence < s; });
  if (it != items_.end() && it->sequence == sequence && it->component == component) {
    it->component = nullptr;
    holes_ = true;
  }
  // A component added and removed within the same walk must not join afterwards.
  for (Item& p : pending_) {
    if (p.component == component) p.component = nullptr;
  }
  if (!walking_) Settle();
}

void CallbackList::Settle() {
  if (holes_) {
    std::erase_if(items_, [](const Item& i) { return i.component == nullptr; });
    holes_ = false;
  }
  if (!pending_.empty()) {
    for (const Item& p : pending_) {
      if (p.component) Insert(p);
    }
    pending_.clear();
  }
}

std::size_t CallbackList::size() const {
  return static_cast<std::size_t>(
      std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.component != nullptr; }));
}

}  // namespace engine
