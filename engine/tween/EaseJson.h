#pragma once
// Eases in configuration assets: by name ("OutBack", "InOutSine"). An unknown name throws nlohmann's
// exception, which the asset loaders turn into one error line and the asset's defaults.

#include <string>

#include "engine/io/Json.h"
#include "engine/tween/Ease.h"

namespace engine {

inline void from_json(const Json& json, Ease& ease) {
  const std::string name = json.get<std::string>();
  if (auto found = EaseFromName(name)) {
    ease = *found;
    return;
  }
  throw Json::type_error::create(302, "unknown ease '" + name + "'", &json);
}

inline void to_json(Json& json, Ease ease) { json = std::string(EaseName(ease)); }

}  // namespace engine
