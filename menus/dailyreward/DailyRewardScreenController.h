#pragma once
// The daily reward screen: the seven day slots, with the remote overrides of their rewards applied when the
// screen is created, the current day, and the claim button, which opens the claim pop-up while the current day
// is ready and otherwise closes the screen. The pop-up's claim moves the current day on (0 .. 6, then 0).
//
// One tap acts per showing: further taps before the screen is shown again do nothing, so a double tap cannot
// open two pop-ups or subscribe the day's advance twice.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/sound/SoundPlayerSO.h"
#include "menus/dailyreward/DailyReward.h"
#include "menus/dailyreward/DailyRewardRemoteConfigData.h"

namespace crag {

class DailyRewardScreenController : public engine::Behaviour {
 public:
  using DailyRewardRemoteConfigData = crag::DailyRewardRemoteConfigData;

  // The first screen created, else the first live one (then kept); null when there is none.
  [[nodiscard]] static DailyRewardScreenController* Instance();

  // ---- designer data ----
  std::vector<engine::Ref<DailyReward>> dailyRewards;  // day 0 first
  std::vector<std::shared_ptr<DailyRewardSO>> dailyRewardDefaultConfigs;
  engine::Ref<NorvaneScreen> claimDailyRewardScreen;
  engine::Ref<engine::Button> claimDailyRewardButton;
  engine::Ref<engine::Text> claimButtonLabel;  // reads "CLAIM" while the day is ready, "CLOSE" otherwise
  engine::Ref<SoundPlayerSO> rewardButtonSound;

  // The current day's countdown is over.
  [[nodiscard]] bool CheckDailyReward() const;
  [[nodiscard]] int CurrentDayIndex() const { return currentDayIndex; }
  [[nodiscard]] DailyReward* CurrentDailyReward() const { return currentDailyReward.get(); }

  void OnClaimButton();
  // Tests hand the slots their own clock; each slot shown is brought up to date on it.
  void SetClock(const std::shared_ptr<DailyRewardClock>& clock);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ApplyRemoteRewardData();
  void OpenClaimPopUp();
  void AdvanceDay();
  void HideScreen();
  void RefreshClaimLabel();

  static inline engine::Ref<DailyRewardScreenController> instance;

  int currentDayIndex = 0;
  engine::Ref<DailyReward> currentDailyReward;
  std::vector<DailyRewardRemoteConfigData> remoteConfigData;
  engine::Subscription advanceDay;
  engine::ListenerId claimListener = 0;
  bool tapped = false;
  bool labelReady = false;
  bool labelShown = false;
};

}  // namespace crag
