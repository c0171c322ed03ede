#pragma once
// The level segment templates: one per file in assets/levels/, named after the file ("Desert_2_Jumps"), built
// from it on first request. A file that cannot be read or breaks the segment rules is reported once and gives a
// plain flat segment instead, so the level chain never breaks.

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "game/levels/LevelSegmentData.h"

namespace crag {

inline constexpr std::string_view TutorialLevelTemplate = "Tutorial";
inline constexpr std::string_view TutorialConfigAsset = "tutorial_config";

// The level list assets of the four stages, in stage order ("Default", "Desert", "Winter", "Road").
[[nodiscard]] std::span<const std::string_view> LevelListAssets();

// Registers the templates of every segment file (once; later calls only add new files).
void RegisterLevelTemplates();

// The segment in `file`, checked; nullopt (with one error line) when it cannot be used: unreadable, breaking the
// segment rules, or needing a collision mesh larger than kMaxCollisionTriangles.
[[nodiscard]] std::optional<LevelSegmentData> ReadLevelSegment(const std::filesystem::path& file);
// The stand-in for a segment that cannot be used: level ground with its markers and end trigger.
[[nodiscard]] LevelSegmentData FlatSegment(std::string name, std::string stage);

}  // namespace crag
