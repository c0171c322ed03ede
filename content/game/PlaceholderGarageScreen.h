#pragma once
// Stand-in for the garage until the menus arrive: a title and a play button that starts a run.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundPlayerSO.h"

namespace crag {

class PlaceholderGarageScreen : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> summary;
  engine::Ref<SoundPlayerSO> music;  // faded in whenever the garage shows

  void OnPlayClicked();
  void OnEnable() override;
};

}  // namespace crag
