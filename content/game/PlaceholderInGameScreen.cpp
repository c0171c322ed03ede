/*
 * Starts its music on enable, if both an audio controller and music exist.
 */
#include "content/game/PlaceholderInGameScreen.h"

#include "framework/audio/AudioController.h"

namespace crag {

void PlaceholderInGameScreen::OnEnable() {
  if (AudioController* audio = AudioController::Instance(); audio && music) audio->PlayMusic(music.get(), 1.f);
}

}  // namespace crag
