#pragma once
// One stage's dirt: the stage it belongs to (its theme name, for designers) and the particle template its wheels
// throw (a template registered with the asset database).

#include <string>

#include "engine/io/Json.h"

namespace crag {

struct SkidMarkVO {
  std::string connectedTheme;
  std::string dirt;
};

inline void from_json(const engine::Json& json, SkidMarkVO& row) {
  row.connectedTheme = json.value("connectedTheme", row.connectedTheme);
  row.dirt = json.value("dirt", row.dirt);
}

}  // namespace crag
