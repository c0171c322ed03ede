#pragma once
// The level-skip option set of the debug panel: hops the run's vehicle over a number of level segments.

#include "framework/debugpanel/SROptionsBase.h"

namespace crag {

class LevelDebugOptions : public SROptionsBase {
 public:
  static constexpr int DefaultLevelSkipAmount = 10;

  [[nodiscard]] int LevelSkipAmount() const { return _levelSkipAmount; }
  void SetLevelSkipAmount(int value);
  // VehicleLoader::Instance()->PlacePlayerToLevel(LevelSkipAmount); nothing without a loader.
  void SkipLevels();

  [[nodiscard]] std::string DisplayName() const override { return "Levels"; }

 protected:
  void DescribeOptions(Description& description) const override;

 private:
  int _levelSkipAmount = DefaultLevelSkipAmount;
};

}  // namespace crag
