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
// The kinds of the hard tier that follows the six in each level list: steeper ground and no fuel, so the
// sequences that end on them bring every run to its end a little way in.
[[nodiscard]] const std::vector<SegmentKind>& HardKinds();
[[nodiscard]] std::string KindName(SegmentKind kind);

// "<stage>_<index>_<kind>", e.g. "Desert_2_Jumps".
[[nodiscard]] std::string SegmentName(const StageStyle& style, int index, SegmentKind kind);

[[nodiscard]] crag::LevelSegmentData MakeSegment(const StageStyle& style, int index, SegmentKind kind);
// "<stage>_<index>_Hard<kind>": the kind on the stage's hard style, without canisters.
[[nodiscard]] crag::LevelSegmentData MakeHardSegment(const StageStyle& style, int index, SegmentKind kind);
// A gentle first run on the meadow stage's look.
[[nodiscard]] crag::LevelSegmentData MakeTutorialSegment(const StageStyle& style);

}  // namespace levelgen
