#pragma once
// Base of every engine object (game objects, components, assets): a name and a registry id. Objects are never
// moved; copying one (only Instantiate does) gives the copy its own id.

#include <string>

#include "engine/core/ObjectId.h"

namespace engine {

class Object {
 public:
  Object();
  explicit Object(std::string name);
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  [[nodiscard]] ObjectId id() const { return id_; }
  [[nodiscard]] std::uint64_t Key() const { return id_.Key(); }
  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // True from Destroy() until the end of the frame, when the object is freed.
  [[nodiscard]] bool IsDestroyPending() const { return destroyPending_; }

 protected:
  friend class World;
  friend class GameObject;
  bool destroyPending_ = false;

 private:
  ObjectId id_;
  std::string name_;
};

}  // namespace engine
