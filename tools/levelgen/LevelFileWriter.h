#pragma once
// Writes a segment as the JSON text of assets/levels/<name>.json: one key per line, points a few to a line,
// numbers to a thousandth with no trailing zeros, so the files are short, diff well and are the same bytes on
// every run.

#include <string>
#include <vector>

#include "game/levels/LevelSegmentData.h"

namespace levelgen {

[[nodiscard]] std::string FormatNumber(double value);
[[nodiscard]] std::string SegmentText(const crag::LevelSegmentData& data);
// A stage's level list asset (assets/config/<name>.json).
[[nodiscard]] std::string LevelListText(const std::string& theme, const std::string& levelsPath, float floorMultiplier,
                                        const std::vector<std::string>& levelNames);

}  // namespace levelgen
