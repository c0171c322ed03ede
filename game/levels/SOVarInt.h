#pragma once
// One designer integer as a configuration asset ({ "value": 3 }).

#include "engine/io/Json.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class SOVarInt : public DirtyScriptableObject {
 public:
  int value = 0;
};

inline void from_json(const engine::Json& json, SOVarInt& asset) { asset.value = json.value("value", asset.value); }

}  // namespace crag
