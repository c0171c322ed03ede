#pragma once
// Common base of the framework's configuration assets (the ...SO types and the resource data assets).

#include "engine/asset/ScriptableObject.h"

namespace crag {

class DirtyScriptableObject : public engine::ScriptableObject {
 public:
  DirtyScriptableObject() = default;
  DirtyScriptableObject(const DirtyScriptableObject&) = default;
  ~DirtyScriptableObject() override = default;
};

}  // namespace crag
