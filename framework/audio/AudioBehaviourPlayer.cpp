/*
 * Starts its sound through the shared audio controller, but stops it directly on the sound player,
 * in a routine of this component.
 */
#include "framework/audio/AudioBehaviourPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/audio/AudioController.h"

namespace crag {

void AudioBehaviourPlayer::PlaySound() {
  if (_soundPlayer == nullptr) return;
  AudioController* controller = AudioController::Instance();
  if (controller == nullptr) {
    engine::Log::Warning("No audio controller in the scene; '{}' on '{}' does not play", _soundPlayer->name(),
                         gameObject()->name());
    return;
  }
  controller->PlaySfx(_soundPlayer);
}

void AudioBehaviourPlayer::StopSound() {
  if (_soundPlayer == nullptr) return;
  StartRoutine(StopWithEndingRoutine());
}

engine::Routine AudioBehaviourPlayer::StopWithEndingRoutine() {
  // Stays true across the wait, which lets OnDisable tell an unfinished ending from a sound that
  // was merely started here and should play on.
  stopping = true;
  co_await _soundPlayer->StopWithEnding();
  stopping = false;
}

void AudioBehaviourPlayer::OnEnable() {
  if (_playDuringOnEnable) PlaySound();
}

void AudioBehaviourPlayer::OnDisable() {
  if (stopping && _soundPlayer != nullptr) _soundPlayer->Stop();
  stopping = false;
}

}  // namespace crag
