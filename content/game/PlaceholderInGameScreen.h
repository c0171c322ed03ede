#pragma once
// Stand-in for the in-game screen until the run's HUD arrives. Until a vehicle can run dry or crash, its two
// buttons end the run the way the vehicle will: out of fuel (the fail screen comes at once) or driver down (it
// comes after the crash has been seen).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/sound/SoundPlayerSO.h"

namespace crag {

class PlaceholderInGameScreen : public engine::Behaviour {
 public:
  engine::Ref<SoundPlayerSO> music;  // the run's music, faded in as the run starts

  void OnEnable() override;
  void OnOutOfFuelClicked();
  void OnDriverDownClicked();
};

}  // namespace crag
