/*
 * Holds the registry behind named property access: entries sit in hash maps under one combined
 * string, which each lookup rebuilds from the type and property names. The Transform entries are
 * added while the single instance is being constructed, so they exist before a caller can register
 * or look up anything.
 */
#include "engine/anim/PropertyBindings.h"

#include "engine/core/Transform.h"

namespace engine {

namespace {

using VectorGet = Vector3 (Transform::*)() const;
using VectorSet = void (Transform::*)(Vector3);

void RegisterAxes(PropertyBindings& bindings, const char* property, VectorGet get, VectorSet set) {
  static constexpr const char* kAxes[] = {".x", ".y", ".z"};
  for (int axis = 0; axis < 3; ++axis) {
    bindings.RegisterFloat<Transform>(
        "Transform", std::string(property) + kAxes[axis], [get, axis](const Transform& t) { return (t.*get)()[axis]; },
        [get, set, axis](Transform& t, float v) {
          // The setter takes a whole vector, so the other two axes are read first and passed back
          // with the changed one.
          Vector3 value = (t.*get)();
          value[axis] = v;
          (t.*set)(value);
        });
  }
}

}  // namespace

PropertyBindings& PropertyBindings::Instance() {
  static PropertyBindings instance;
  return instance;
}

PropertyBindings::PropertyBindings() {
  // Registration goes through *this because calling Instance() here would re-enter the
  // initialisation of its own static.
  RegisterAxes(*this, "localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
  RegisterAxes(*this, "localScale", &Transform::localScale, &Transform::SetLocalScale);
  RegisterAxes(*this, "localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
  for (int axis = 0; axis < 3; ++axis) {
    static constexpr const char* kAxes[] = {"localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z"};
    // This has to follow the registration, which stores a fresh entry with eulerAxis at -1. The
    // name must match the registered one exactly, or operator[] would add an entry without
    // functions.
    floats_[Key("Transform", kAxes[axis])].eulerAxis = axis;
  }
}

// "Transform" and "localScale.x" give "Transform#localScale.x".
std::string PropertyBindings::Key(std::string_view type, std::string_view property) {
  std::string key(type);
  key += '#';
  key += property;
  return key;
}

// Null means nothing is registered under that name. The pointer leads into the map: adding other
// entries leaves it valid, and registering the same key again changes the binding it points to.
const FloatBinding* PropertyBindings::FindFloat(std::string_view type, std::string_view property) const {
  auto it = floats_.find(Key(type, property));
  return it == floats_.end() ? nullptr : &it->second;
}

const TextBinding* PropertyBindings::FindText(std::string_view type, std::string_view property) const {
  auto it = texts_.find(Key(type, property));
  return it == texts_.end() ? nullptr : &it->second;
}

}  // namespace engine
