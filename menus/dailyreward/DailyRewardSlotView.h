#pragma once
// Shows a daily reward slot (DailyReward on the same object): the background and day label of its look, the box
// or the reward picture, the tick of the ready look, and the amount. Only the alpha of the picture and the amount
// follows the look; their colours are the designer's. Applied when the slot's look or label changes.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace crag {

class DailyReward;
enum class DailyRewardLook : std::uint8_t;

class DailyRewardSlotView : public engine::Behaviour {
 public:
  // ---- designer data ----
  engine::Ref<engine::Text> rewardAmountText;
  engine::Ref<engine::Text> dayTextUnclaimed, dayTextReadyToClaim, dayTextClaimed;
  engine::Ref<engine::GameObject> unclaimedBackgroundObject, readyToClaimBackgroundObject, claimedBackgroundObject;
  engine::Ref<engine::Image> rewardImageObject;
  engine::Ref<engine::GameObject> tickImageObject;

  // Brings the view up to date with the slot now.
  void Apply();

  void OnEnable() override { Apply(); }
  void LateUpdate() override;

 private:
  [[nodiscard]] engine::Text* DayTextOf(DailyRewardLook look) const;
  [[nodiscard]] engine::GameObject* BackgroundOf(DailyRewardLook look) const;

  engine::Ref<DailyReward> slot;
  engine::Ref<engine::Text> activeDayText;
  engine::Ref<engine::GameObject> activeBackground;
  int shownLook = -1;
};

}  // namespace crag
