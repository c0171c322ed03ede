#pragma once
// File primitives for everything the game writes itself. A write either replaces the whole target or leaves the
// old file as it was; a damaged file is renamed aside (never deleted) so that nothing stored is lost.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// What a loader does with a file it cannot decode.
enum class OnCorrupt : std::uint8_t {
  Keep,       // leave it in place (assets, files the game does not own)
  MoveAside,  // MoveAsideCorrupt it, so the next save starts a fresh file and the old bytes stay on disk
};

// Writes a temporary file beside the target, syncs it, renames it over the target and syncs the folder. An
// existing target keeps its permission bits. The parent folder must exist. On failure: one error line, false,
// the target untouched and no temporary left behind.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The whole file. A missing file is nullopt without a log line (the normal first-run case); any other failure
// is nullopt with one error line.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Renames path to NAME.corrupt-YYYYMMDD-HHMMSS (local time; "-2", "-3"... when taken) in the same folder and logs
// one error line naming both and the reason. Returns the new path, or an empty path (after one error line) when
// the file could not be moved.
std::filesystem::path MoveAsideCorrupt(const std::filesystem::path& path, std::string_view reason = {});

// True for a name that is safe to join under a folder: non-empty, no '/' or '\\', no "..", not ".", no control
// characters.
[[nodiscard]] bool IsPlainFileName(std::string_view name);

}  // namespace engine
