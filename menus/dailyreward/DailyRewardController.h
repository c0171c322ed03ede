#pragma once
// Opens the daily reward screen by itself, each time it is enabled, when the player has played enough runs
// ("Play_Count" at least the remote "Daily_Reward_Start_Session", which reads -1 while remote values are not
// active) and the current day's countdown is over. It sits on the garage's main menu, so it looks whenever the
// garage shows.
//
// The countdown is read as the slot reads it: the same timer, the same remote overrides of the day's hours, and
// on the device's own clock (the network time not known yet) a stored countdown is never over.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/screens/NorvaneScreen.h"
#include "menus/dailyreward/DailyRewardClock.h"
#include "menus/dailyreward/DailyRewardSO.h"

namespace crag {

class DailyRewardController : public engine::Behaviour {
 public:
  // ---- designer data ----
  engine::Ref<NorvaneScreen> dailyRewardScreen;
  std::vector<std::shared_ptr<DailyRewardSO>> dailyRewardSOList;  // the seven rewards, in day order

  // Tests hand in their own clock; the default is the time manager's.
  void SetClock(std::shared_ptr<DailyRewardClock> value) { clock = std::move(value); }

  void ReadPlayCounts();
  [[nodiscard]] bool IsDailyRewardCountdownOver();
  void OpenDailyRewardScreen();
  // The check made on enable; true when the screen was opened.
  bool OpenIfDue();

  [[nodiscard]] int PlayCount() const { return playCount; }
  [[nodiscard]] int DailyRewardStartSession() const { return dailyRewardStartSession; }

  void OnEnable() override { OpenIfDue(); }

 private:
  std::shared_ptr<DailyRewardClock> clock;
  int playCount = 0;
  int dailyRewardStartSession = 0;
};

}  // namespace crag
