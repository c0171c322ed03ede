/*
 * Turns the slot's state into what is shown, and repeats the work only when that state has
 * changed. LateUpdate compares the look and the day label with those last applied and calls Apply
 * on a difference. Apply switches background and label objects, then sets picture, amount and
 * alpha; it remembers the active objects so that it can switch them off later.
 */
#include "menus/dailyreward/DailyRewardSlotView.h"

#include "menus/dailyreward/DailyReward.h"

namespace crag {

engine::Text* DailyRewardSlotView::DayTextOf(DailyRewardLook look) const {
  switch (look) {
    case DailyRewardLook::ReadyToClaim: return dayTextReadyToClaim.get();
    case DailyRewardLook::Claimed: return dayTextClaimed.get();
    // Unclaimed leaves the switch for the return below, which also serves a value outside the
    // three named ones.
    case DailyRewardLook::Unclaimed: break;
  }
  return dayTextUnclaimed.get();
}

engine::GameObject* DailyRewardSlotView::BackgroundOf(DailyRewardLook look) const {
  switch (look) {
    case DailyRewardLook::ReadyToClaim: return readyToClaimBackgroundObject.get();
    case DailyRewardLook::Claimed: return claimedBackgroundObject.get();
    case DailyRewardLook::Unclaimed: break;
  }
  return unclaimedBackgroundObject.get();
}

void DailyRewardSlotView::Apply() {
  if (!slot) slot = GetComponent<DailyReward>();
  const DailyReward* reward = slot.get();
  if (!reward) return;
  const DailyRewardLook look = reward->Look();
  shownLook = static_cast<int>(look);

  engine::GameObject* background = BackgroundOf(look);
  // Two looks may share one object, so the old one is switched off only when it differs from the
  // new one.
  if (activeBackground.get() != background) {
    if (engine::GameObject* old = activeBackground.get()) old->SetActive(false);
    activeBackground = background;
  }
  if (background) background->SetActive(true);
  engine::Text* dayText = DayTextOf(look);
  if (activeDayText.get() != dayText) {
    if (engine::Text* old = activeDayText.get()) old->gameObject()->SetActive(false);
    activeDayText = dayText;
  }
  if (dayText) {
    dayText->gameObject()->SetActive(true);
    if (dayText->text() != reward->DayLabel()) dayText->SetText(reward->DayLabel());
  }
  if (engine::GameObject* tick = tickImageObject.get()) tick->SetActive(look == DailyRewardLook::ReadyToClaim);

  const std::shared_ptr<DailyRewardSO>& config = reward->GetConfig();
  if (engine::Image* picture = rewardImageObject.get()) {
    // Without a config the present sprite stays, but its alpha is still set.
    if (config) picture->SetSprite(look == DailyRewardLook::Claimed ? config->rewardImage : config->boxImage);
    engine::Color color = picture->color();
    color.a = reward->PictureAlpha();
    picture->SetColor(color);
  }
  if (engine::Text* amount = rewardAmountText.get()) {
    if (amount->text() != reward->RewardAmountText()) amount->SetText(reward->RewardAmountText());
    engine::Color color = amount->color();
    color.a = reward->PictureAlpha();
    amount->SetColor(color);
  }
}

void DailyRewardSlotView::LateUpdate() {
  const DailyReward* reward = slot.get();
  // Apply is what looks the slot up, so nothing is compared until it has found one.
  if (!reward) return;
  const engine::Text* dayText = activeDayText.get();
  // The look's underlying type is an unsigned byte, so the initial shownLook of -1 matches no
  // look.
  if (static_cast<int>(reward->Look()) != shownLook || (dayText && dayText->text() != reward->DayLabel())) Apply();
}

}  // namespace crag
