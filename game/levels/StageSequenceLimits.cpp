/*
 * Turns stage sequences and loop starts that may be absent, short or out of range into a table
 * with one playable row per stage, and looks positions up in such a row. Enforce repairs the
 * sequence before the loop start, because the loop start is checked against the final length.
 * IndexAt relies on those repairs and itself corrects only a negative position.
 */
#include "game/levels/StageSequenceLimits.h"

#include <algorithm>

#include <fmt/format.h>

namespace crag {

StageSequenceLimits::Table StageSequenceLimits::Enforce(const std::optional<std::vector<std::vector<int>>>& sequences,
                                                        const std::optional<std::vector<int>>& loopStarts,
                                                        const std::vector<int>& templateCounts,
                                                        std::vector<std::string>& problems) {
  Table table;
  const int stages = static_cast<int>(templateCounts.size());
  if (!sequences) problems.emplace_back("no level sequences");
  if (!loopStarts) problems.emplace_back("no loop starts");
  for (int s = 0; s < stages; ++s) {
    const auto index = static_cast<std::size_t>(s);
    std::vector<int> sequence;
    if (sequences && index < sequences->size()) sequence = (*sequences)[index];
    int loopStart = 0;
    bool hasLoopStart = loopStarts && index < loopStarts->size();
    if (hasLoopStart) loopStart = (*loopStarts)[index];

    // The fallback has at least one entry even for a template count of 0, so n below is at least
    // 1. It also replaces any delivered loop start, which belonged to a sequence that is not
    // played.
    if (sequence.empty()) {
      if (sequences) problems.push_back(fmt::format("stage {} has no level sequence", s));
      const int count = std::max(1, templateCounts[index]);
      for (int t = 0; t < count; ++t) sequence.push_back(t);
      loopStart = 0;
      hasLoopStart = true;
    }
    if (std::ranges::any_of(sequence, [](int t) { return t < 0; })) {
      problems.push_back(fmt::format("stage {} has negative template indices", s));
      for (int& t : sequence) t = std::max(t, 0);
    }
    const int n = static_cast<int>(sequence.size());
    if (!hasLoopStart) {
      // A wholly absent list was reported once above and is not repeated for each stage.
      if (loopStarts) problems.push_back(fmt::format("stage {} has no loop start", s));
      loopStart = 0;
    } else if (loopStart < 0 || loopStart >= n) {
      problems.push_back(fmt::format("stage {} loop start {} is outside its {} entries", s, loopStart, n));
      loopStart = std::clamp(loopStart, 0, n - 1);
    }
    table.stageLevelSequences.push_back(std::move(sequence));
    table.stageLoopStartIndexes.push_back(loopStart);
  }
  return table;
}

int StageSequenceLimits::IndexAt(const std::vector<int>& sequence, int loopStart, int position) {
  const int n = static_cast<int>(sequence.size());
  position = std::max(position, 0);
  if (position < n) return sequence[static_cast<std::size_t>(position)];
  // With 5 entries and loop start 2, position 7 reads entry 2 + (7 - 2) % 3 = 4, and position 8 is
  // back at entry 2.
  const int loopLength = n - loopStart;
  return sequence[static_cast<std::size_t>(loopStart + (position - loopStart) % loopLength)];
}

}  // namespace crag
