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

  [[nodiscard]] static ObjectId Remap(ObjectId id) {
    if (current_ == nullptr || id.IsNull()) return id;
    auto it = current_->map_.find(id);
    return it == current_->map_.end() ? id : it->second;
  }
  // The id reserved for the copy of `source`, or null when no clone is under way or source is not copied.
  [[nodiscard]] static ObjectId ReservedFor(ObjectId source) {
    if (current_ == nullptr) return {};
    auto it = current_->map_.find(source);
    return it == current_->map_.end() ? ObjectId{} : it->second;
  }
  [[nodiscard]] static bool Active() { return current_ != nullptr; }

 private:
  std::unordered_map<ObjectId, ObjectId> map_;
  CloneContext* previous_;
  static thread_local CloneContext* current_;
};

}  // namespace engine
