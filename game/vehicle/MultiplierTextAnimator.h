#pragma once
// The run screen's bonus texts: air-time tiers on one label, flips on another, each popped by its animation asset
// with the row's label from the bonus table (the same table the vehicles pay from).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/vehicle/BonusDataSO.h"
#include "game/vehicle/MultiplierAnimationSO.h"

namespace crag {

class MultiplierTextAnimator : public engine::Behaviour {
 public:
  // Designer data.
  engine::Ref<engine::Text> airTimeText;
  engine::Ref<engine::Text> flipText;
  engine::Ref<BonusDataSO> bonusDataSO;
  engine::Ref<MultiplierAnimationSO> airTimeMultiplierAnimationSO;
  engine::Ref<MultiplierAnimationSO> backFlipMultiplierAnimationSO;
  engine::Ref<MultiplierAnimationSO> frontFlipMultiplierAnimationSO;

  // tier and count from 1; past a table's end its last row's label is shown.
  void PlayAirTimeMultiplierAnimation(int tier, float seconds);
  void PlayBackFlipMultiplierAnimation(int count);
  void PlayFrontFlipMultiplierAnimation(int count);
  void StopAirTimeMultiplierAnimation();
};

}  // namespace crag
