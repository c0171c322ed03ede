#pragma once
// Stand-in for the in-game screen until the menus arrive: it holds nothing over the plain HUD and starts the run's
// music as the run starts.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/sound/SoundPlayerSO.h"

namespace crag {

class PlaceholderInGameScreen : public engine::Behaviour {
 public:
  engine::Ref<SoundPlayerSO> music;

  void OnEnable() override;
};

}  // namespace crag
