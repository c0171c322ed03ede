/*
 * Gives each object its registry id on construction and releases it on destruction. A per-thread
 * clone context lets the copy constructor take an id reserved beforehand, which is how references
 * inside a copied hierarchy can be remapped.
 */
#include "engine/core/Object.h"

#include <cassert>

#include "engine/core/CloneContext.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/event/Event.h"

namespace engine {

namespace {
thread_local CloneContext* currentClone = nullptr;
}  // namespace

// Contexts nest: each remembers the one it replaces, so they must end in reverse order on the
// thread that made them.
CloneContext::CloneContext(std::unordered_map<ObjectId, ObjectId> map)
    : map_(std::move(map)), previous_(currentClone) {
  currentClone = this;
}
CloneContext::~CloneContext() { currentClone = previous_; }

ObjectId CloneContext::Remap(ObjectId id) {
  const CloneContext* context = currentClone;
  if (context == nullptr || id.IsNull()) return id;
  auto it = context->map_.find(id);
  // An id outside the map is kept, so a copy still refers to objects that were not cloned with it.
  return it == context->map_.end() ? id : it->second;
}

ObjectId CloneContext::ReservedFor(ObjectId source) {
  const CloneContext* context = currentClone;
  if (context == nullptr) return {};
  auto it = context->map_.find(source);
  return it == context->map_.end() ? ObjectId{} : it->second;
}

bool CloneContext::Active() { return currentClone != nullptr; }

ObjectRegistry::ObjectRegistry() {
  detail::ownerAliveCheck = [](std::uint64_t key) {
    return ObjectRegistry::Instance().Find(ObjectId::FromKey(key)) != nullptr;
  };
}

ObjectRegistry& ObjectRegistry::Instance() {
  // Never destroyed: objects kept by other statics (the asset database's configuration assets) are released at
  // exit, possibly after a registry made later than their containers would already be gone.
  static ObjectRegistry& registry = *new ObjectRegistry;
  return registry;
}

ObjectId ObjectRegistry::Reserve() {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(Slot{});
  }
  ++live_;
  // Until Bind stores a pointer, Find returns null for this id.
  return {index, slots_[index].generation};
}

void ObjectRegistry::Bind(ObjectId id, Object* object) {
  assert(id.index < slots_.size() && slots_[id.index].generation == id.generation);
  slots_[id.index].object = object;
}

void ObjectRegistry::Release(ObjectId id) {
  if (id.index == 0 || id.index >= slots_.size()) return;
  Slot& slot = slots_[id.index];
  // A stale id stops here, so releasing twice cannot put one slot on the free list twice.
  if (slot.generation != id.generation) return;
  slot.object = nullptr;
  // Releasing {5, 1} moves slot 5 to generation 2, so the old id stops matching. Zero is skipped
  // on wrap-around.
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(id.index);
  --live_;
}

Object::Object() : id_(ObjectRegistry::Instance().Reserve()) { ObjectRegistry::Instance().Bind(id_, this); }

Object::Object(std::string name) : Object() { name_ = std::move(name); }

Object::Object(const Object& other) : name_(other.name_) {
  id_ = CloneContext::ReservedFor(other.id_);
  if (id_.IsNull()) id_ = ObjectRegistry::Instance().Reserve();
  ObjectRegistry::Instance().Bind(id_, this);
}

Object::~Object() { ObjectRegistry::Instance().Release(id_); }

}  // namespace engine
