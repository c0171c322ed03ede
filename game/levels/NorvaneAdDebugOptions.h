#pragma once
// Developer option for the ad break shown before a commercial: how long it lasts, in seconds.

#include <string>

#include "framework/debugpanel/SROptionsBase.h"

namespace crag {

class NorvaneAdDebugOptions : public SROptionsBase {
 public:
  [[nodiscard]] float CommercialAdBreakTime() const { return commercialAdBreakTime; }
  void SetCommercialAdBreakTime(float value) {
    commercialAdBreakTime = value;
    OnPropertyChanged("CommercialAdBreakTime");
  }
  [[nodiscard]] std::string DisplayName() const override { return "Ads"; }

 protected:
  void DescribeOptions(Description& description) const override {
    description.AddProperty("CommercialAdBreakTime", &NorvaneAdDebugOptions::CommercialAdBreakTime,
                            &NorvaneAdDebugOptions::SetCommercialAdBreakTime);
  }

 private:
  float commercialAdBreakTime = 1.f;
};

}  // namespace crag
