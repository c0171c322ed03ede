#pragma once
// The screen over the track during a run: it starts the run's music and ambience, carries the pause button that
// pauses the run and opens the pause menu, hides that button while the run has failed or the tutorial runs, and
// shows the booster buttons that fit the player's boosters. The meters, pedals and booster buttons themselves
// belong to the run.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/screens/NorvaneScreen.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "framework/sound/SoundDataSO.h"
#include "framework/sound/SoundPlayerSO.h"

namespace crag {


class InGameScreenController : public engine::Behaviour {
 public:
  static constexpr std::string_view MusicVolumeKey = "MusicAudioMixerVolume";

  struct UIBoosterConfig {
    std::string boosterID;
    engine::Ref<engine::GameObject> boosterUIObject;
  };

  // The first HUD made; a later one removes its own component.
  [[nodiscard]] static InGameScreenController* Instance() { return instance.get(); }

  // ---- designer data ----
  engine::Ref<engine::Button> pauseButton;
  engine::Ref<NorvaneScreen> pauseScreen;
  engine::Ref<SoundPlayerSO> universalButtonSound, inGameMusic, ambienceSoundPlayer;
  engine::Ref<SoundDataSO> ambienceSoundData;
  float ambienceMaxVolume = 0.8f;
  float ambienceMinVolume = 0.5f;
  std::vector<UIBoosterConfig> boosterUIObjectList;
  engine::Vector3 secondBoosterPosition{};

  void PauseGame();
  // The ambience volume for a stored music level: louder when the music is off (-80 dB).
  [[nodiscard]] float AmbienceVolumeFor(float musicLevel) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OpenPauseMenu();
  void SetPauseButtonShown(bool shown);
  void CloseFreeUpgradeWindow();
  void PlaceBoosterButtons();

  static inline engine::Ref<InGameScreenController> instance;
  engine::SubscriptionSet listeners;
  engine::ListenerId pauseListener = 0;
};

}  // namespace crag
