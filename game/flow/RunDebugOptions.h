#pragma once
// The run page of the debug panel: developer actions on the run under way. Adding coins to the run's count lets a
// developer reach the end-of-run offer (which needs a rich run) without driving for it.

#include "framework/debugpanel/SROptionsBase.h"

namespace crag {

class RunDebugOptions : public SROptionsBase {
 public:
  static constexpr int RunCoinsStep = 25000;

  // Adds RunCoinsStep to the run counters' coins; nothing without them.
  void AddRunCoins();

  [[nodiscard]] std::string DisplayName() const override { return "Run"; }

 protected:
  void DescribeOptions(Description& description) const override;
};

}  // namespace crag
