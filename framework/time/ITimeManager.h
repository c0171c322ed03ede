/*
 * Registers and removes events and rewards through pointers alone, so forward declarations are
 * enough here.
 */
#pragma once

namespace crag {

class IDailyEvent;
class IDailyReward;

class ITimeManager {
 public:
  virtual ~ITimeManager() = default;
  virtual void AddDailyEvent(IDailyEvent* dailyEvent) = 0;
  virtual void RemoveDailyEvent(IDailyEvent* dailyEvent) = 0;
  virtual void AddDailyReward(IDailyReward* reward) = 0;
  virtual void RemoveDailyReward(IDailyReward* reward) = 0;
};

}  // namespace crag
