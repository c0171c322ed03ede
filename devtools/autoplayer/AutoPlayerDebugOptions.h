#pragma once
// The auto-player's buttons on the debug panel ("Test" category): start and stop the replay.

#include <string>

#include "framework/debugpanel/SROptionsBase.h"

namespace crag::devtools {

class AutoPlayerScript;

class AutoPlayerDebugOptions : public SROptionsBase {
 public:
  explicit AutoPlayerDebugOptions(AutoPlayerScript& player) : player_(&player) {}

  void StartPlay();
  void StopPlay();
  [[nodiscard]] std::string DisplayName() const override { return "AutoPlayer"; }

 protected:
  void DescribeOptions(Description& description) const override {
    description.AddAction("StartPlay", &AutoPlayerDebugOptions::StartPlay, "Test");
    description.AddAction("StopPlay", &AutoPlayerDebugOptions::StopPlay, "Test");
  }

 private:
  AutoPlayerScript* player_;  // the owner; the set lives and dies with it
};

}  // namespace crag::devtools
