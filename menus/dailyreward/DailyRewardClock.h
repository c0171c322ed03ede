#pragma once
// What a daily reward slot needs of the game's clock: the time, whether it came from the network, and the named
// action timers. The game's is the time manager; tests hold their own.

#include <string_view>

namespace crag {

class IDailyReward;

class DailyRewardClock {
 public:
  virtual ~DailyRewardClock() = default;
  // Seconds since 2022-01-01.
  [[nodiscard]] virtual double CurrentTime() const = 0;
  // False while the time is the device's own clock, which the player can move.
  [[nodiscard]] virtual bool IsNetworkTime() const = 0;
  [[nodiscard]] virtual bool HasTimer(std::string_view key) const = 0;
  [[nodiscard]] virtual double GetActionTime(std::string_view key) const = 0;
  virtual void SetActionTime(std::string_view key) = 0;
  virtual void RemoveTimer(std::string_view key) = 0;
  virtual void AddDailyReward(IDailyReward* reward) = 0;
  virtual void RemoveDailyReward(IDailyReward* reward) = 0;
};

// The time manager's clock. Without a time manager in the scene the time is 0 and never the network's, so no
// stored countdown ends.
class TimeManagerClock final : public DailyRewardClock {
 public:
  [[nodiscard]] double CurrentTime() const override;
  [[nodiscard]] bool IsNetworkTime() const override;
  [[nodiscard]] bool HasTimer(std::string_view key) const override;
  [[nodiscard]] double GetActionTime(std::string_view key) const override;
  void SetActionTime(std::string_view key) override;
  void RemoveTimer(std::string_view key) override;
  void AddDailyReward(IDailyReward* reward) override;
  void RemoveDailyReward(IDailyReward* reward) override;
};

}  // namespace crag
