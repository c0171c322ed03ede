#pragma once
// The reward of one day of the daily reward: its day, how many hours must pass before it can be claimed, what
// and how much it gives, and its two pictures. The daily reward screen may override amount and hours in memory
// from remote configuration.

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace crag {

class DailyRewardSO {
 public:
  static constexpr int MaxRewardAmount = 1'000'000;
  static constexpr float MaxCountdownHours = 24.f * 31.f;

  int dayIndex = 0;
  float countdownTime = 24.f;  // hours
  int rewardAmount = 0;
  std::shared_ptr<engine::Sprite> rewardImage;
  std::shared_ptr<engine::Sprite> boxImage;
  std::string resourceName;  // the resource given: "Coin", "Diamond", a booster's name

  [[nodiscard]] int ID() const { return dayIndex; }
  // Seconds.
  [[nodiscard]] double CountdownTime() const { return static_cast<double>(countdownTime) * 60.0 * 60.0; }
  [[nodiscard]] int RewardAmount() const { return rewardAmount; }
  void SetRewardAmount(int amount) { rewardAmount = amount; }
  [[nodiscard]] const std::string& ResourceName() const { return resourceName; }

  // Overrides from remote configuration, kept within bounds: false (and nothing changed) when either is out of
  // range (a negative or absurd amount, a countdown below 0 or above a month).
  bool ApplyOverride(int amount, int countdownHours);

  // "Resource" followed by the resource's name: a currency's own key or a booster's count.
  void BuildResourceKey();
  [[nodiscard]] const std::string& ResourceKey() const { return resourceKey; }

 private:
  std::string resourceKey;
};

}  // namespace crag
