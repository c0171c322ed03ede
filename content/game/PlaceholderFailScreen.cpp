#include "content/game/PlaceholderFailScreen.h"

#include "engine/core/GameObject.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/CragController.h"

namespace crag {

void PlaceholderFailScreen::OnEnable() {
  engine::Text* text = summary.get();
  const CragController* hub = CragController::Instance();
  if (!text || !hub) return;
  const char* cause = hub->GetFailCause() == FailCause::OutOfFuel ? "Out of fuel" : "Driver down";
  text->SetText(std::string(cause) + "\nRuns played: " +
                std::to_string(SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0)) +
                "   Fails: " + std::to_string(SaveLoadController::GetInt(CustomSaveParameters::FailCount, 0)));
}

void PlaceholderFailScreen::Close() {
  ScreenManager* screens = ScreenManager::Instance();
  if (auto* screen = GetComponent<NorvaneScreen>(); screens && screen) screens->UnloadScreen(screen, false);
}

void PlaceholderFailScreen::OnRetryClicked() {
  Close();
  if (CragController* hub = CragController::Instance()) hub->RestartGame();
}

void PlaceholderFailScreen::OnGarageClicked() {
  Close();
  if (CragController* hub = CragController::Instance()) hub->EndGame();
}

}  // namespace crag
