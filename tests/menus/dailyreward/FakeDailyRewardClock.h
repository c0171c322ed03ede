/*
 * Gives the slots a time that moves only when a test writes to it, and a flag saying whether that
 * time came from the network. Timers are stamped with the current reading, so tests change the
 * time before or after a call to place a mark.
 */
#pragma once
// The network clock and the action timers of the daily rewards, held by the test.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/time/IDailyReward.h"
#include "menus/dailyreward/DailyRewardClock.h"

namespace crag::testing {

constexpr double Hour = 3600.0;

class FakeClock final : public DailyRewardClock {
 public:
  // Starting at 1000 hours leaves room to go back a week, 168 hours, without a negative time.
  double now = 1000.0 * Hour;
  bool network = true;
  std::map<std::string, double, std::less<>> timers;
  std::vector<const IDailyReward*> registered;

  [[nodiscard]] double CurrentTime() const override { return now; }
  [[nodiscard]] bool IsNetworkTime() const override { return network; }
  [[nodiscard]] bool HasTimer(std::string_view key) const override { return timers.contains(key); }
  [[nodiscard]] double GetActionTime(std::string_view key) const override {
    const auto found = timers.find(key);
    // A missing timer reads as 0, just like one stamped at time 0; HasTimer() tells them apart.
    return found == timers.end() ? 0.0 : found->second;
  }
  void SetActionTime(std::string_view key) override { timers[std::string(key)] = now; }
  void RemoveTimer(std::string_view key) override {
    if (const auto found = timers.find(key); found != timers.end()) timers.erase(found);
  }
  void AddDailyReward(IDailyReward* reward) override {
    if (std::ranges::find(registered, reward) == registered.end()) registered.push_back(reward);
  }
  void RemoveDailyReward(IDailyReward* reward) override { std::erase(registered, reward); }
};

}  // namespace crag::testing
