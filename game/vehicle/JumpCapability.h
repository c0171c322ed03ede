#pragma once

namespace crag {

// When a vehicle may jump; carried in the statistics for the jump booster, which keeps its own settings.
enum class JumpCapability : int { Time = 0, Grounded = 1 };

}  // namespace crag
