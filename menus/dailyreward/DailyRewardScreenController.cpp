/*
 * Picks the current day slot from the saved index, keeps the claim button's label in step with it
 * and decides what a tap does. Awake puts the remote rewards on the slots before it chooses the
 * current one. A tap on a ready day hides this screen, loads the claim pop-up and hands it the
 * slot. The slot's OnRewardClaimed then leads back to AdvanceDay, which saves the next index.
 */
#include "menus/dailyreward/DailyRewardScreenController.h"

#include "engine/core/FindCached.h"
#include "engine/log/Log.h"
#include "framework/audio/AudioController.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/ScreenManager.h"
#include "menus/dailyreward/ClaimDailyRewardScreenController.h"

namespace crag {

DailyRewardScreenController* DailyRewardScreenController::Instance() { return engine::FindCached(instance); }

void DailyRewardScreenController::Awake() {
  // A later screen takes over only when the kept one is gone or already marked for destruction.
  if (!instance.get() || instance->IsDestroyPending()) instance = this;
  ApplyRemoteRewardData();
  const int slots = static_cast<int>(dailyRewards.size());
  const int stored = SaveLoadController::GetInt(DailyReward::CurrentDayIndexKey, 0);
  // The double modulo brings a stored number into the slot range, negative ones too: with 7 slots,
  // 9 gives 2 and -1 gives (-1 + 7) % 7 = 6. Without slots the index is 0 and no division takes
  // place.
  currentDayIndex = slots > 0 ? ((stored % slots) + slots) % slots : 0;
  currentDailyReward = slots > 0 ? dailyRewards[static_cast<std::size_t>(currentDayIndex)] : nullptr;
  if (!currentDailyReward) engine::Log::Error("Daily reward screen has no slot for day {}", currentDayIndex + 1);
}

void DailyRewardScreenController::ApplyRemoteRewardData() {
  std::vector<std::shared_ptr<DailyRewardSO>> sceneRewards;
  sceneRewards.reserve(dailyRewards.size());
  // An empty slot still adds a null, so index i means the same day in dailyRewards, sceneRewards
  // and rewards.
  for (const engine::Ref<DailyReward>& slot : dailyRewards) sceneRewards.push_back(slot ? slot->GetConfig() : nullptr);
  const std::optional<std::vector<DailyRewardRemoteConfigData>> records = ReadDailyRewardRemoteData();
  remoteConfigData = records.value_or(std::vector<DailyRewardRemoteConfigData>{});
  const std::vector<std::shared_ptr<DailyRewardSO>> rewards =
      ApplyDailyRewardOverrides(sceneRewards, dailyRewardDefaultConfigs, records);
  for (std::size_t i = 0; i < dailyRewards.size(); ++i) {
    DailyReward* slot = dailyRewards[i].get();
    // The same pointer back means the slot had no valid record, so it keeps its reward and needs
    // no refresh.
    if (!slot || rewards[i] == sceneRewards[i]) continue;
    slot->SetConfig(rewards[i]);
    // A slot enabled before this screen woke counted with its scene reward: bring it up to date again.
    if (slot->isActiveAndEnabled()) slot->ChangeRewardStatus();
  }
}

void DailyRewardScreenController::OnEnable() {
  tapped = false;
  labelShown = false;
  if (engine::Button* button = claimDailyRewardButton.get()) {
    claimListener = button->onClick.AddListener([this] { OnClaimButton(); });
  }
}

void DailyRewardScreenController::OnDisable() {
  // Id 0 stands for no registration, as when there was no button at the last enable.
  if (engine::Button* button = claimDailyRewardButton.get(); button && claimListener != 0) {
    button->onClick.RemoveListener(claimListener);
  }
  claimListener = 0;
}

bool DailyRewardScreenController::CheckDailyReward() const {
  const DailyReward* slot = currentDailyReward.get();
  return slot && slot->RemainingTime() <= 0;
}

void DailyRewardScreenController::OnClaimButton() {
  if (tapped) return;
  tapped = true;
  if (AudioController* audio = AudioController::Instance(); audio && rewardButtonSound) {
    audio->PlaySfx(rewardButtonSound.get());
  }
  const DailyReward* slot = currentDailyReward.get();
  if (slot && slot->IsRewardReady()) {
    OpenClaimPopUp();
  } else {
    HideScreen();
  }
}

void DailyRewardScreenController::SetClock(const std::shared_ptr<DailyRewardClock>& clock) {
  for (const engine::Ref<DailyReward>& ref : dailyRewards) {
    DailyReward* slot = ref.get();
    if (!slot) continue;
    slot->SetClock(clock);
    if (slot->isActiveAndEnabled()) slot->ChangeRewardStatus();
  }
}

void DailyRewardScreenController::HideScreen() {
  if (ScreenManager* screens = ScreenManager::Instance()) screens->UnloadScreen(GetComponent<NorvaneScreen>(), false);
}

void DailyRewardScreenController::OpenClaimPopUp() {
  DailyReward* slot = currentDailyReward.get();
  // The caller has checked that there is a current slot. OnDisable leaves this subscription alone,
  // because the claim comes after this screen has been hidden.
  advanceDay = slot->OnRewardClaimed.Subscribe([this] { AdvanceDay(); }, Key());
  HideScreen();
  ScreenManager* screens = ScreenManager::Instance();
  NorvaneScreen* popUp =
      screens && claimDailyRewardScreen ? screens->LoadScreen(claimDailyRewardScreen.get(), true, false, 0.f) : nullptr;
  auto* claim = popUp ? popUp->GetComponent<ClaimDailyRewardScreenController>() : nullptr;
  if (!claim) {
    engine::Log::Error("Daily reward screen has no claim pop-up; the reward stays ready");
    // Without a pop-up the day must not stay armed to advance, so the subscription goes and the
    // saved index keeps its value.
    advanceDay.reset();
    return;
  }
  claim->Initialize(slot);
}

void DailyRewardScreenController::AdvanceDay() {
  // Ended first, so one claim moves the day by one.
  advanceDay.reset();
  const int slots = static_cast<int>(dailyRewards.size());
  if (slots == 0) return;
  currentDayIndex = (currentDayIndex + 1) % slots;
  SaveLoadController::SetInt(DailyReward::CurrentDayIndexKey, currentDayIndex);
  currentDailyReward = dailyRewards[static_cast<std::size_t>(currentDayIndex)];
  if (DailyReward* next = currentDailyReward.get()) next->ChangeRewardStatus();
}

void DailyRewardScreenController::LateUpdate() { RefreshClaimLabel(); }

void DailyRewardScreenController::RefreshClaimLabel() {
  engine::Text* label = claimButtonLabel.get();
  if (!label) return;
  const DailyReward* slot = currentDailyReward.get();
  const bool ready = slot && slot->IsRewardReady();
  // This runs each frame, so the text is set only on the first pass after a showing or when
  // readiness flips.
  if (labelShown && ready == labelReady) return;
  labelShown = true;
  labelReady = ready;
  label->SetText(ready ? "CLAIM" : "CLOSE");
}

}  // namespace crag
