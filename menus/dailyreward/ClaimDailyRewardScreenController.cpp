/*
 * Fills the claim pop-up from the slot given to Initialize and, on the button's click, asks that
 * slot to pay out. The slot decides whether its day can still be claimed; this class only guards
 * against repeated taps. The click listener lives from OnEnable to OnDisable.
 */
#include "menus/dailyreward/ClaimDailyRewardScreenController.h"

#include <string>

#include "framework/audio/AudioController.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"
#include "menus/dailyreward/DailyRewardSlotView.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/notifications/MobileNotificationController.h"

namespace crag {

// Clearing claimed arms the button for a new opening. Without a slot or a reward the old texts and
// picture stay, and a tap gives nothing but still closes the pop-up.
void ClaimDailyRewardScreenController::Initialize(DailyReward* slot) {
  dailyReward = slot;
  rewardConfig = slot ? slot->GetConfig() : nullptr;
  claimed = false;
  if (!rewardConfig) return;
  if (engine::Text* name = rewardNameText.get()) name->SetText(rewardConfig->ResourceName());
  if (engine::Text* amount = rewardAmountText.get()) amount->SetText(std::to_string(rewardConfig->RewardAmount()));
  if (engine::Image* image = rewardImage.get()) {
    image->SetSprite(rewardConfig->rewardImage);
    // The reward's colour as its slot shows it (the pictures are tinted shapes).
    const auto* view = slot->GetComponent<DailyRewardSlotView>();
    if (const engine::Image* picture = view ? view->rewardImageObject.get() : nullptr) {
      engine::Color color = picture->color();
      // Only the tint is taken over; the pop-up's picture is opaque whatever alpha the slot's has.
      color.a = 1.f;
      image->SetColor(color);
    }
  }
}

void ClaimDailyRewardScreenController::OnEnable() {
  if (engine::Button* button = tapToClaimButton.get()) {
    claimListener = button->onClick.AddListener([this] { ClaimRewardButton(); });
  }
}

void ClaimDailyRewardScreenController::OnDisable() {
  if (engine::Button* button = tapToClaimButton.get(); button && claimListener != 0) {
    button->onClick.RemoveListener(claimListener);
  }
  // 0 means no listener, so a second disable removes nothing.
  claimListener = 0;
}

void ClaimDailyRewardScreenController::ClaimRewardButton() {
  if (claimed) return;
  claimed = true;
  if (AudioController* audio = AudioController::Instance(); audio && claimRewardSound) {
    audio->PlaySfx(claimRewardSound.get());
  }
  DailyReward* slot = dailyReward.get();
  // ClaimReward returns false when nothing was given, and then nothing is reported or scheduled.
  // The reported day counts from 1: dayIndex 0 is sent as 1.
  if (slot && rewardConfig && slot->ClaimReward()) {
    if (AnalyticsLogger* analytics = AnalyticsLogger::Instance()) {
      analytics->DailyRewardClaimed(rewardConfig->ResourceName(), rewardConfig->RewardAmount(),
                                    rewardConfig->dayIndex + 1);
    }
    MobileNotificationController::ScheduleDailyRewardNotificationIfPresent();
  }
  // Reached after a refused claim too, so the pop-up never stays open with a dead button.
  if (ScreenManager* screens = ScreenManager::Instance()) screens->UnloadScreen(GetComponent<NorvaneScreen>(), false);
}

}  // namespace crag
