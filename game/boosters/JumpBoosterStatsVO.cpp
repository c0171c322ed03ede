/*
 * Publishes the jump booster's tuning to the debug options and fills it from JSON. Both routes end
 * in the same private fields, but edits made through the options go through the setters and are
 * announced, while loading assigns the fields directly and announces nothing.
 */
#include "game/boosters/JumpBoosterStatsVO.h"

namespace crag {

void JumpBoosterStatsVO::DescribeOptions(Description& description) const {
  description.AddProperty("JumpForceForward", &JumpBoosterStatsVO::JumpForceForward, &JumpBoosterStatsVO::SetJumpForceForward);
  description.AddProperty("JumpForceUp", &JumpBoosterStatsVO::JumpForceUp, &JumpBoosterStatsVO::SetJumpForceUp);
  description.AddProperty("JumpTime", &JumpBoosterStatsVO::JumpTime, &JumpBoosterStatsVO::SetJumpTime);
  description.AddProperty("JumpCapability", &JumpBoosterStatsVO::CapabilityIndex, &JumpBoosterStatsVO::SetCapabilityIndex);
  description.AddAction("Reset", &JumpBoosterStatsVO::Reset);
}

void from_json(const engine::Json& json, JumpBoosterStatsVO& stats) {
  stats.jumpForceForward = json.value("JumpForceForward", stats.jumpForceForward);
  stats.jumpForceUp = json.value("JumpForceUp", stats.jumpForceUp);
  stats.jumpTime = json.value("JumpTime", stats.jumpTime);
  // The capability may be written as text or as an integer. Only the exact text "Grounded" or the
  // number 1 selects Grounded; "grounded" or 2 gives Time. A missing key, or a value of another
  // type, keeps the current setting.
  if (auto it = json.find("JumpCapability"); it != json.end()) {
    if (it->is_string()) {
      stats.jumpCapability = it->get<std::string>() == "Grounded" ? crag::JumpCapability::Grounded : crag::JumpCapability::Time;
    } else if (it->is_number_integer()) {
      stats.jumpCapability = it->get<int>() == 1 ? crag::JumpCapability::Grounded : crag::JumpCapability::Time;
    }
  }
}

}  // namespace crag
