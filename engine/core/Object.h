#pragma once
// Base of every engine object (game objects, components, assets): a name and a registry id. Objects are never
// moved; copying one (only Instantiate does) gives the copy its own id.

#include <string>
#include <type_traits>

#include "engine/core/ObjectId.h"

namespace engine {

namespace detail {
template <class T>
inline constexpr char kTypeTag = 0;
}  // namespace detail

// An address unique to type T: the exact-type tag of objects the engine makes as a T (see Object::TypeKey).
template <class T>
[[nodiscard]] constexpr const void* TypeKeyOf() {
  return &detail::kTypeTag<std::remove_cv_t<T>>;
}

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

  // TypeKeyOf the type this object was made as, for game objects and components (set where they are made, never
  // copied); null for other objects. Component lookups and Ref compare it before resorting to a dynamic_cast.
  [[nodiscard]] const void* TypeKey() const { return typeKey_; }

 protected:
  friend class World;
  friend class GameObject;
  bool destroyPending_ = false;
  const void* typeKey_ = nullptr;

 private:
  ObjectId id_;
  std::string name_;
};

class Component;
class GameObject;

// dynamic_cast<T*>(object), made cheap for the usual cases. An object tagged with T's key is a T; a tagged object
// with another key cannot be a T when T is final (its exact type would be T), and is a Component unless it is a
// GameObject (only those two kinds are tagged). Untagged objects, and other base types, take the cast.
template <class T, class From>
[[nodiscard]] T* ObjectCast(From* object) {
  if constexpr (std::is_base_of_v<Object, T> && std::is_base_of_v<From, T>) {
    if (object == nullptr) return nullptr;
    const void* key = static_cast<const Object*>(object)->TypeKey();
    if (key == TypeKeyOf<T>()) return static_cast<T*>(object);
    if (key != nullptr) {
      if constexpr (std::is_final_v<T>) {
        return nullptr;
      } else if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return key == TypeKeyOf<GameObject>() ? nullptr : static_cast<T*>(object);
      }
    }
  }
  return dynamic_cast<T*>(object);
}

}  // namespace engine
