#pragma once
// The debug panel's "Test" switch that shows or hides the speed-test overlay.

#include <string>

#include "framework/debugpanel/SROptionsBase.h"

namespace crag::devtools {

class CragTestGameOptions : public SROptionsBase {
 public:
  static constexpr const char* Category = "Test";

  [[nodiscard]] bool IsSpeedPanelOpen() const { return _isSpeedPanelOpen; }
  // Notifies on every write, also of the value it already had.
  void SetIsSpeedPanelOpen(bool value) {
    _isSpeedPanelOpen = value;
    OnPropertyChanged("IsSpeedPanelOpen");
  }

  [[nodiscard]] std::string DisplayName() const override { return "Test"; }

 protected:
  void DescribeOptions(Description& description) const override {
    description.AddProperty("IsSpeedPanelOpen", &CragTestGameOptions::IsSpeedPanelOpen,
                            &CragTestGameOptions::SetIsSpeedPanelOpen, Category);
  }

 private:
  bool _isSpeedPanelOpen = false;
};

}  // namespace crag::devtools
