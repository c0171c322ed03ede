/*
 * Turns a stage's template names into Level templates on demand. from_json fills the names and the
 * floor multiplier, OnEnable then sizes the slots to match, and GetLevel fills a slot at its first
 * request. Until OnEnable has run, a list read from a file counts no levels.
 */
#include "game/levels/LevelListSO.h"

#include <fmt/format.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/log/Log.h"

namespace crag {

void LevelListSO::OnEnable() {
  if (!levelNames.empty()) {
    // Built on first request: a run meets only a few of its stage's segments, and each costs its meshes.
    levelList.assign(levelNames.size(), engine::Ref<Level>());
    lookedUp_.assign(levelNames.size(), false);
  }
  for (std::size_t i = 0; i < levelList.size(); ++i) {
    // Only lists wired in code can have filled slots here; named templates get their number in
    // GetLevel.
    if (Level* level = levelList[i].get()) level->uniqueID = static_cast<int>(i);
  }
}

Level* LevelListSO::GetLevel(int i) const {
  if (i < 0 || i >= LevelCount()) return nullptr;
  const auto index = static_cast<std::size_t>(i);
  if (index < lookedUp_.size() && !lookedUp_[index]) {
    // Marked before the lookup, so a name that yields no Level stays null and is not looked up
    // again.
    lookedUp_[index] = true;
    const std::string& name = levelNames[index];
    engine::GameObject* root = engine::AssetDatabase::GetTemplate(name);
    Level* level = root ? root->GetComponent<Level>() : nullptr;
    if (root && !level) engine::Log::Error("Level list '{}': template '{}' has no Level", this->name(), name);
    if (level) level->uniqueID = i;
    levelList[index] = level;
  }
  return levelList[index].get();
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
