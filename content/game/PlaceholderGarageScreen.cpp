/*
 * On enable it starts the garage music and writes the selected stage and the play count; its
 * button asks the hub to start a run.
 */
#include "content/game/PlaceholderGarageScreen.h"

#include "framework/audio/AudioController.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragController.h"
#include "game/flow/ThemeController.h"

namespace crag {

void PlaceholderGarageScreen::OnEnable() {
  if (AudioController* audio = AudioController::Instance(); audio && music) audio->PlayMusic(music.get(), 1.f);
  engine::Text* text = summary.get();
  if (!text) return;
  const ThemeController* themes = ThemeController::Instance();
  const int stage = themes ? themes->SelectedStageIndex() : 0;
  // The index counts from 0, so index 2 shows as "Stage 3"; without a theme controller it is
  // "Stage 1".
  text->SetText("Stage " + std::to_string(stage + 1) + "   Runs played: " +
                std::to_string(SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0)));
}

void PlaceholderGarageScreen::OnPlayClicked() {
  if (CragController* hub = CragController::Instance()) hub->StartGame();
}

}  // namespace crag
