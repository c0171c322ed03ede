/*
 * Stores entries in a slot vector, with a map from key to slot for lookup and a stack of freed
 * slots for reuse. Set and Remove keep the three in step: a key is in the map exactly while its
 * slot holds an entry.
 */
#include "samples/pool/CreatedObjectRegistry.h"

namespace crag::samples {

void CreatedObjectRegistry::Set(Key key, CreatedObject entry) {
  if (auto it = slotOf_.find(key); it != slotOf_.end()) {
    slots_[it->second].entry = std::move(entry);
    return;
  }
  std::size_t slot = slots_.size();
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slots_.emplace_back();
  }
  // With A, B, C in slots 0, 1, 2, removing A and then B sends the next entry to slot 1 and the
  // one after to slot 0.
  slots_[slot] = Slot{key, std::move(entry)};
  slotOf_.emplace(key, slot);
}

bool CreatedObjectRegistry::Remove(Key key) {
  auto it = slotOf_.find(key);
  if (it == slotOf_.end()) return false;
  slots_[it->second].entry.reset();
  freeSlots_.push_back(it->second);
  slotOf_.erase(it);
  return true;
}

// The pointer leads into the slot vector: a later Set may move it and Remove empties it, so copy
// what you need first.
const CreatedObject* CreatedObjectRegistry::Find(Key key) const {
  auto it = slotOf_.find(key);
  return it == slotOf_.end() ? nullptr : &*slots_[it->second].entry;
}

const CreatedObject* CreatedObjectRegistry::First() const {
  for (const Slot& slot : slots_) {
    if (slot.entry) return &*slot.entry;
  }
  return nullptr;
}

const CreatedObject* CreatedObjectRegistry::FirstOfSample(int index) const {
  for (const Slot& slot : slots_) {
    if (slot.entry && slot.entry->Index == index) return &*slot.entry;
  }
  return nullptr;
}

}  // namespace crag::samples
