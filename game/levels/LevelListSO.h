#pragma once
// One stage's segment templates, in the order the stage's remote sequence indexes them, and the stage's theme
// name (assets/config/<name>.json):
//   { "levelsPath": "levels/Desert", "theme": "Desert", "floorMultiplier": 0.95,
//     "levelList": ["Desert_0_RollingHills", "Desert_1_SteepClimbs", ...] }
// `levelList` names templates; each is looked up (and built) the first time GetLevel asks for it, and its
// uniqueID becomes its index here. `floorMultiplier` is replaced at run time by remote configuration;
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
  // One slot per template; a slot of a list read from a file stays empty until GetLevel first asks for it.
  mutable std::vector<engine::Ref<Level>> levelList;
  std::string theme;
  // The template names read from the asset file; empty for a list wired in code.
  std::vector<std::string> levelNames;

  // Sizes the list to the named templates (when it was read from a file) and numbers every template it holds.
  void OnEnable() override;

  [[nodiscard]] int LevelCount() const { return static_cast<int>(levelList.size()); }
  // Null outside the list, for a name without a Level template, or for a template that is gone.
  [[nodiscard]] Level* GetLevel(int i) const;

 private:
  mutable std::vector<bool> lookedUp_;  // per named template: GetLevel has looked it up
};

void from_json(const engine::Json& json, LevelListSO& asset);

}  // namespace crag
