#pragma once
// While Instantiate copies a template, maps every id inside the copied hierarchy to the id its copy takes.
// Ref<T>'s copy constructor consults it, so wiring inside a template points into the copy afterwards, while
// references to assets and to objects outside the template stay as they are.

#include <unordered_map>

#include "engine/core/ObjectId.h"

namespace engine {

class CloneContext {
 public:
  explicit CloneContext(std::unordered_map<ObjectId, ObjectId> map);
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  // Out of line on purpose: the thread-local is only touched inside Object.cpp (inline access to a class-scope
  // thread_local from many translation units trips the sanitizers' null checks on GCC).
  [[nodiscard]] static ObjectId Remap(ObjectId id);
  // The id reserved for the copy of `source`, or null when no clone is under way or source is not copied.
  [[nodiscard]] static ObjectId ReservedFor(ObjectId source);
  [[nodiscard]] static bool Active();

 private:
  std::unordered_map<ObjectId, ObjectId> map_;
  CloneContext* previous_;
};

}  // namespace engine
