#pragma once
// The skip booster's designer values, also a debug option set; the run does not read them (the zones' splines
// decide where a skip goes).

#include <string>

#include "engine/io/Json.h"
#include "framework/debugpanel/SROptionsBase.h"

namespace crag {

class SkipBoosterStatsVO : public SROptionsBase {
 public:
  [[nodiscard]] float SkipAmount() const { return skipAmount; }
  void SetSkipAmount(float v) {
    skipAmount = v;
    OnPropertyChanged("SkipAmount");
  }
  [[nodiscard]] float SkipTime() const { return skipTime; }
  void SetSkipTime(float v) {
    skipTime = v;
    OnPropertyChanged("SkipTime");
  }

  [[nodiscard]] std::string DisplayName() const override { return "Skip Booster"; }

 protected:
  void DescribeOptions(Description& description) const override {
    description.AddProperty("SkipAmount", &SkipBoosterStatsVO::SkipAmount, &SkipBoosterStatsVO::SetSkipAmount);
    description.AddProperty("SkipTime", &SkipBoosterStatsVO::SkipTime, &SkipBoosterStatsVO::SetSkipTime);
    description.AddAction("Reset", &SkipBoosterStatsVO::Reset);
  }

 private:
  friend void from_json(const engine::Json& json, SkipBoosterStatsVO& stats) {
    stats.skipAmount = json.value("SkipAmount", stats.skipAmount);
    stats.skipTime = json.value("SkipTime", stats.skipTime);
  }

  float skipAmount = 1.f;
  float skipTime = 3.f;
};

}  // namespace crag
