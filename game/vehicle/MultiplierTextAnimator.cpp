/*
 * Looks up the label for a bonus in the shared table and hands it to the matching animation asset
 * together with the text to animate. Air time passes its own duration, while flips leave it to the
 * asset. Back and front flips share one text but have separate tables and asset references.
 */
#include "game/vehicle/MultiplierTextAnimator.h"

#include <algorithm>

namespace crag {

void MultiplierTextAnimator::PlayAirTimeMultiplierAnimation(int tier, float seconds) {
  const BonusDataSO* table = bonusDataSO.get();
  MultiplierAnimationSO* animation = airTimeMultiplierAnimationSO.get();
  if (!table || !animation || table->airTimeData.empty() || tier < 1) return;
  // The checks above keep this in range: a tier below 1 or an empty table would wrap the unsigned
  // arithmetic. With three rows, tier 1 reads row 0 and tier 5 reads row 2.
  const std::size_t row = std::min(static_cast<std::size_t>(tier), table->airTimeData.size()) - 1;
  animation->PlayMultiplier(airTimeText.get(), table->airTimeData[row].BonusName(), seconds);
}

void MultiplierTextAnimator::PlayBackFlipMultiplierAnimation(int count) {
  const BonusDataSO* table = bonusDataSO.get();
  MultiplierAnimationSO* animation = backFlipMultiplierAnimationSO.get();
  if (!table || !animation) return;
  // Without a matching row nothing is played.
  if (const FlipBonusVO* row = BonusDataSO::FlipRow(table->backFlipData, count)) {
    animation->PlayMultiplier(flipText.get(), row->BonusName());
  }
}

void MultiplierTextAnimator::PlayFrontFlipMultiplierAnimation(int count) {
  const BonusDataSO* table = bonusDataSO.get();
  MultiplierAnimationSO* animation = frontFlipMultiplierAnimationSO.get();
  if (!table || !animation) return;
  if (const FlipBonusVO* row = BonusDataSO::FlipRow(table->frontFlipData, count)) {
    animation->PlayMultiplier(flipText.get(), row->BonusName());
  }
}

void MultiplierTextAnimator::StopAirTimeMultiplierAnimation() {
  if (MultiplierAnimationSO* animation = airTimeMultiplierAnimationSO.get()) animation->StopMultiplier(airTimeText.get());
}

}  // namespace crag
