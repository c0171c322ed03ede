/*
 * Forwards the static pause and volume to the current AudioSystem; when there is none, the setters
 * do nothing and the getters report an unpaused listener at full volume.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::SetPause(bool paused) {
  if (AudioSystem* system = AudioSystem::Current()) system->SetListenerPause(paused);
}

bool AudioListener::pause() {
  const AudioSystem* system = AudioSystem::Current();
  return system != nullptr && system->listenerPause();
}

void AudioListener::SetVolume(float volume) {
  if (AudioSystem* system = AudioSystem::Current()) system->SetListenerVolume(volume);
}

float AudioListener::volume() {
  const AudioSystem* system = AudioSystem::Current();
  return system != nullptr ? system->listenerVolume() : 1.f;
}

}  // namespace engine
