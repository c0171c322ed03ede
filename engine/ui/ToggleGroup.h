#pragma once
// Radio behaviour for the toggles that name it as their group: turning one on turns the others off; without
// allowSwitchOff the last one on cannot be turned off.

#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

class ToggleGroup final : public UIBehaviour {
 public:
  ToggleGroup() = default;
  // The copy's toggles register with it as they are enabled.
  ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), allowSwitchOff(other.allowSwitchOff) {}

  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle off (with their callbacks when sendCallback).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  [[nodiscard]] bool AnyTogglesOn() const;
  [[nodiscard]] Toggle* FirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace engine
