#include "game/levels/LevelListSO.h"

#include <fmt/format.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/log/Log.h"

namespace crag {

void LevelListSO::OnEnable() {
  if (!levelNames.empty()) {
    levelList.clear();
    for (const std::string& name : levelNames) {
      engine::GameObject* root = engine::AssetDatabase::GetTemplate(name);
      Level* level = root ? root->GetComponent<Level>() : nullptr;
      if (root && !level) engine::Log::Error("Level list '{}': template '{}' has no Level", this->name(), name);
      levelList.emplace_back(level);
    }
  }
  for (std::size_t i = 0; i < levelList.size(); ++i) {
    if (Level* level = levelList[i].get()) level->uniqueID = static_cast<int>(i);
  }
}

Level* LevelListSO::GetLevel(int i) const {
  if (i < 0 || i >= LevelCount()) return nullptr;
  return levelList[static_cast<std::size_t>(i)].get();
}

void from_json(const engine::Json& json, LevelListSO& asset) {
  asset.levelsPath = json.value("levelsPath", std::string());
  RangeCheck check(fmt::format("Configuration asset '{}'", asset.name()));
  asset.floorMultiplier =
      check.Checked("floorMultiplier", json.value("floorMultiplier", 1.0), LevelListSO::FloorMultiplierRange, 1.f);
  check.Report("it reads as 1");
  asset.theme = json.value("theme", std::string());
  asset.levelNames = json.value("levelList", std::vector<std::string>{});
}

}  // namespace crag
