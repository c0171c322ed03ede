#pragma once
// The six segment kinds every stage has, in level-list order, and the tutorial segment. Each kind shapes the
// ground with the stage's style and a seeded stream of its own; the pickups are placed afterwards.

#include <string>
#include <vector>

#include "game/levels/LevelSegmentData.h"
#include "tools/levelgen/StageStyle.h"

namespace levelgen {

enum class SegmentKind { RollingHills, SteepClimbs, Jumps, Bridges, LongFlat, Mixed };

[[nodiscard]] const std::vector<SegmentKind>& AllKinds();
[[nodiscard]] std::string KindName(SegmentKind kind);

// "<stage>_<index>_<kind>", e.g. "Desert_2_Jumps".
[[nodiscard]] std::string SegmentName(const StageStyle& style, int index, SegmentKind kind);

[[nodiscard]] crag::LevelSegmentData MakeSegment(const StageStyle& style, int index, SegmentKind kind);
// A gentle first run on the meadow stage's look.
[[nodiscard]] crag::LevelSegmentData MakeTutorialSegment(const StageStyle& style);

}  // namespace levelgen
