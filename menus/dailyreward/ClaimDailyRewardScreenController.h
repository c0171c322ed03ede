#pragma once
// The daily reward's claim pop-up: the reward's picture, name and amount, and a tap-to-claim button that gives
// the reward, reports it, schedules the daily reward notification and closes. One claim per opening: taps while
// the pop-up plays its outro, and a pop-up whose day was claimed elsewhere, give nothing. Without a notification
// controller in the scene the claim goes on without the notification.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundPlayerSO.h"
#include "menus/dailyreward/DailyReward.h"

namespace crag {

class ClaimDailyRewardScreenController : public engine::Behaviour {
 public:
  // ---- designer data ----
  engine::Ref<engine::Image> rewardImage;
  engine::Ref<engine::Text> rewardNameText;
  engine::Ref<engine::Text> rewardAmountText;
  engine::Ref<engine::Button> tapToClaimButton;
  engine::Ref<SoundPlayerSO> claimRewardSound;

  // The slot whose reward this opening claims.
  void Initialize(DailyReward* slot);
  void ClaimRewardButton();

  [[nodiscard]] const std::shared_ptr<DailyRewardSO>& RewardConfig() const { return rewardConfig; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<DailyRewardSO> rewardConfig;
  engine::Ref<DailyReward> dailyReward;
  engine::ListenerId claimListener = 0;
  bool claimed = false;
};

}  // namespace crag
