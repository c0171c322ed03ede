#pragma once
// The slot table behind every ObjectId: id -> live Object*. One per process (a documented engine singleton):
// ids stay unique across worlds, so a Ref kept by a test fixture never aliases an object of a later world.

#include <cstdint>
#include <vector>

#include "engine/core/ObjectId.h"

namespace engine {

class Object;

class ObjectRegistry {
 public:
  static ObjectRegistry& Instance();

  [[nodiscard]] ObjectId Reserve();
  void Bind(ObjectId id, Object* object);
  void Release(ObjectId id);  // bumps the generation: every Ref to it reads null from now on
  [[nodiscard]] Object* Find(ObjectId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  [[nodiscard]] std::size_t LiveCount() const { return live_; }

 private:
  ObjectRegistry();  // also hooks the event module's owner check up to the registry

  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_{Slot{}};  // slot 0 stays null
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

}  // namespace engine
