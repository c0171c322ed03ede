#pragma once
// Weak handle to an engine object. Reads null once the object is destroyed (end of the frame of Destroy) or when
// the object is not a T. Holds only the id, so it never dangles; Instantiate remaps it into the copy.

#include <cassert>
#include <cstdint>

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : id_(CloneContext::Remap(other.id())) {}  // NOLINT
  Ref(const Ref& other) : id_(CloneContext::Remap(other.id_)) {}
  Ref& operator=(const Ref& other) {
    id_ = CloneContext::Remap(other.id_);
    return *this;
  }
  Ref& operator=(T* object) {
    id_ = object ? static_cast<const Object*>(object)->id() : ObjectId{};
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    id_ = {};
    return *this;
  }

  [[nodiscard]] T* get() const {
    Object* object = ObjectRegistry::Instance().Find(id_);
    if constexpr (std::is_same_v<T, Object>) {
      return object;
    } else {
      return ObjectCast<T>(object);
    }
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* object = get();
    assert(object != nullptr && "dereferenced a null or destroyed Ref");
    return object;
  }
  T& operator*() const { return *operator->(); }

  [[nodiscard]] ObjectId id() const { return id_; }
  void reset() { id_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  ObjectId id_;
};

}  // namespace engine
