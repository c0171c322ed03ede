#pragma once
// The limits remote stage data must keep for the level sequence to be playable, and the repair of data that
// breaks them (remote data is not trusted):
//   - every stage has a sequence and a loop start;
//   - each sequence is non-empty and its entries are template indices (>= 0);
//   - 0 <= loop start < sequence length.
// A stage without a usable sequence plays its templates in list order and loops over all of them; a negative
// entry becomes 0; a loop start outside the sequence is clamped into it. Each repair is described in `problems`,
// so the caller can report them together.

#include <optional>
#include <string>
#include <vector>

namespace crag {

class StageSequenceLimits {
 public:
  struct Table {
    std::vector<std::vector<int>> stageLevelSequences;
    std::vector<int> stageLoopStartIndexes;
  };

  // One row per entry of `templateCounts` (the template count of each stage's level list).
  [[nodiscard]] static Table Enforce(const std::optional<std::vector<std::vector<int>>>& sequences,
                                     const std::optional<std::vector<int>>& loopStarts,
                                     const std::vector<int>& templateCounts, std::vector<std::string>& problems);

  // The template index at `position` of a sequence that keeps the limits: the sequence, then its tail from
  // `loopStart` over and over.
  [[nodiscard]] static int IndexAt(const std::vector<int>& sequence, int loopStart, int position);
};

}  // namespace crag
