#pragma once
// Level segment files and spline files on disk for the level tool.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/spline/SplinePoint.h"
#include "game/levels/LevelSegmentData.h"

namespace leveltool {

// The segment in `path`, or nullopt with one error line (missing, malformed or unbuildable).
[[nodiscard]] std::optional<crag::LevelSegmentData> ReadLevel(const std::filesystem::path& path);
// Writes `text` to `path` atomically. When `path` is the input file itself, the input is first copied to
// <path>.bak; no backup, no write.
bool WriteOutput(const std::filesystem::path& input, const std::filesystem::path& path, const std::string& text);
// True when both name one file (or would, once written).
[[nodiscard]] bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);
// A Linear spline file: {"name": ..., "type": "Linear", "closed": false, "points": [{"position": [x, y, z],
// "normal": [...], "size": s, "tangent": [...], "tangent2": [...]}, ...]} in world space.
[[nodiscard]] std::string SplineFileText(const std::string& name, const std::vector<engine::SplinePoint>& points);

}  // namespace leveltool
