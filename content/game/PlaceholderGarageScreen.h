#pragma once
// Stand-in for the garage until the menus arrive: a title and a play button that starts a run.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace crag {

class PlaceholderGarageScreen : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> summary;

  void OnPlayClicked();
  void OnEnable() override;
};

}  // namespace crag
