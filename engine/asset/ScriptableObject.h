#pragma once
// Base of configuration assets (the game's ...SO types): plain data objects loaded from assets/config/*.json,
// shared by everyone who references them. OnEnable runs once after loading, where an asset resets its
// run-time state.

#include "engine/core/Object.h"

namespace engine {

class ScriptableObject : public Object {
 public:
  ScriptableObject() = default;
  ScriptableObject(const ScriptableObject&) = default;
  ~ScriptableObject() override = default;
  virtual void OnEnable() {}
};

}  // namespace engine
