#pragma once
// A level description record kept with the framework templates; nothing reads it.

#include <string>

#include <nlohmann/json.hpp>

namespace crag {

struct LevelData {
  int Level = 0;
  float Length = 0.f;
  std::string TerrainType;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelData, Level, Length, TerrainType)

}  // namespace crag
