#pragma once
// The pool's registry of objects that are out, keyed by instance identifier. It keeps entries in slots: removing
// an entry frees its slot, and a new entry takes the slot freed most recently (else a new one at the end);
// iteration runs over the occupied slots in slot order. The pool's automatic looping takes back the first entry
// in that order, so the order is part of its behaviour.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace crag::samples {

struct CreatedObject {
  int Index = -1;  // the sample index
  engine::Ref<engine::GameObject> object;

  CreatedObject() = default;
  CreatedObject(int index, engine::GameObject* created) : Index(index), object(created) {}
};

class CreatedObjectRegistry {
 public:
  using Key = std::uint64_t;

  // Adds, or replaces the entry of that key in its slot.
  void Set(Key key, CreatedObject entry);
  bool Remove(Key key);
  [[nodiscard]] const CreatedObject* Find(Key key) const;
  [[nodiscard]] std::size_t Count() const { return slotOf_.size(); }

  // The first entry in slot order (optionally the first of a sample), or null.
  [[nodiscard]] const CreatedObject* First() const;
  [[nodiscard]] const CreatedObject* FirstOfSample(int index) const;

 private:
  struct Slot {
    Key key = 0;
    std::optional<CreatedObject> entry;
  };
  std::vector<Slot> slots_;
  std::vector<std::size_t> freeSlots_;  // the most recently freed at the back
  std::unordered_map<Key, std::size_t> slotOf_;
};

}  // namespace crag::samples
