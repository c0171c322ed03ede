#pragma once
// Which stage (visual theme) the player has chosen: read from the settings store when the game is initialised,
// stored again on every choice, and announced so the level segments, the vehicle's upgrade scaling, the
// backdrops and the garage follow it. The stage is announced again after every run (end or restart).
//
// The name of the theme being played is set by the level segments; reading it while it is still empty asks
// them (through the announcement) to fill it in first.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace crag {

class ThemeController : public engine::Behaviour {
 public:
  // The stored controller, else the live one found in the loaded scenes (then kept); null when there is none.
  [[nodiscard]] static ThemeController* Instance();

  engine::Event<int> OnStageSelected;  // stage index
  engine::Event<int> OnStageLoaded;    // never raised; kept for listeners that expect it

  // Only the first call does anything.
  void Initialize();
  // The two further arguments are not used (callers pass what they have).
  void ChooseStage(int stage, int unusedA, int unusedB);
  void ReloadStage();

  [[nodiscard]] const std::string& SelectedTheme();
  void SetSelectedTheme(std::string value) { selectedTheme = std::move(value); }
  void SetSelectedStageIndex(int value) { selectedStageIndex = value; }

  [[nodiscard]] int SelectedStageIndex() const { return selectedStageIndex; }
  [[nodiscard]] float SelectedStageFloorMultiplier() const { return selectedStageFloorMultiplier; }
  void SetSelectedStageFloorMultiplier(float value) { selectedStageFloorMultiplier = value; }
  [[nodiscard]] bool IsInitialized() const { return isInitialized; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline engine::Ref<ThemeController> instance;

  int selectedStageIndex = 0;
  float selectedStageFloorMultiplier = 1.f;
  std::string selectedTheme;
  bool isInitialized = false;
  engine::SubscriptionSet listeners;
};

}  // namespace crag
