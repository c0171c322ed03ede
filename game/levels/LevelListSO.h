#pragma once
// One stage's segment templates, in the order the stage's remote sequence indexes them, and the stage's theme
// name (assets/config/<name>.json):
//   { "levelsPath": "levels/Desert", "theme": "Desert", "floorMultiplier": 0.95,
//     "levelList": ["Desert_0_RollingHills", "Desert_1_SteepClimbs", ...] }
// `levelList` names templates; they are looked up (built on first request) when the asset is enabled, and each
// template's uniqueID becomes its index here. `floorMultiplier` is replaced at run time by remote configuration;
// one outside FloorMultiplierRange is refused (one warning line) and reads as 1.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/Json.h"
#include "framework/utility/DirtyScriptableObject.h"
#include "framework/utility/RangeCheck.h"
#include "game/levels/Level.h"

namespace crag {

class LevelListSO : public DirtyScriptableObject {
 public:
  // The floor multipliers a stage may have: it scales the vehicle's drive, climbing and brakes (1 = no effect),
  // so it stays positive and within a factor of ten.
  static constexpr ValueRange FloorMultiplierRange{0.1, 10.0};

  std::string levelsPath;
  float floorMultiplier = 1.f;
  std::vector<engine::Ref<Level>> levelList;
  std::string theme;
  // The template names read from the asset file; empty for a list wired in code.
  std::vector<std::string> levelNames;

  // Looks the named templates up (when the list was read from a file) and numbers every template.
  void OnEnable() override;

  [[nodiscard]] int LevelCount() const { return static_cast<int>(levelList.size()); }
  // Null outside the list or for a template that is gone.
  [[nodiscard]] Level* GetLevel(int i) const;
};

void from_json(const engine::Json& json, LevelListSO& asset);

}  // namespace crag
