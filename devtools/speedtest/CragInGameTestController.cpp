/*
 * Ties the option set's registration and the change listener to the component's enabled state, and
 * passes each change on to the panel.
 */
#include "devtools/speedtest/CragInGameTestController.h"

#include "devtools/speedtest/CragTestGameOptions.h"
#include "engine/core/GameObject.h"

namespace crag::devtools {

// Defined here because the unique_ptr member needs the complete option type, which the header only
// declares.
CragInGameTestController::CragInGameTestController() = default;
CragInGameTestController::CragInGameTestController(const CragInGameTestController& other)
    : Behaviour(other), testSpeedPanel(other.testSpeedPanel) {}
CragInGameTestController::~CragInGameTestController() = default;

void CragInGameTestController::OnEnable() {
  if (!testOptions) testOptions = std::make_unique<CragTestGameOptions>();
  testOptions->Register();
  optionListener = testOptions->PropertyChanged.Subscribe(
      [this](SROptionsBase*, std::string_view) { ApplySpeedPanelOption(); }, Key());
}

void CragInGameTestController::OnDisable() {
  // Without an option set, OnEnable has not run and there is nothing to undo.
  if (!testOptions) return;
  testOptions->Unregister();
  optionListener.reset();
}

// Needs the option set, so it may be called only after the first OnEnable. A panel that is unset
// or gone is skipped.
void CragInGameTestController::ApplySpeedPanelOption() {
  if (engine::GameObject* panel = testSpeedPanel.get()) panel->SetActive(testOptions->IsSpeedPanelOpen());
}

}  // namespace crag::devtools
