/*
 * Carries level segments and spline text between disk and memory for the tool's commands.
 * ReadLevel hands out a segment only after it has been read, parsed, converted and validated, and
 * any failure on the way gives nullopt. WriteOutput asks IsSameFile whether it is about to replace
 * its own input and keeps a copy first if so.
 */
#include "tools/leveltool/LevelFiles.h"

#include <exception>
#include <system_error>

#include <fmt/format.h>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"
#include "tools/levelgen/LevelFileWriter.h"

namespace leveltool {
namespace {

std::string Vector(engine::Vector3 v) {
  return "[" + levelgen::FormatNumber(v.x) + ", " + levelgen::FormatNumber(v.y) + ", " + levelgen::FormatNumber(v.z) +
         "]";
}

}  // namespace

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error)) {
    // Compares the files themselves, so a link or another spelling of the path counts as the same
    // file. This works only for files that exist, hence the test before it.
    return std::filesystem::equivalent(a, b, error);
  }
  // With a file still to be written only the paths can be compared, after resolving as much of
  // them as exists.
  return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

std::optional<crag::LevelSegmentData> ReadLevel(const std::filesystem::path& path) {
  const std::optional<std::string> text = engine::ReadFile(path);
  if (!text) {
    engine::Log::Error("Cannot read the level file {}", path.string());
    return std::nullopt;
  }
  const std::optional<engine::Json> json = engine::ParseJson(*text, path.string());
  if (!json) return std::nullopt;
  crag::LevelSegmentData data;
  try {
    // The conversion throws on a missing or mistyped field; the catch turns that into the same
    // nullopt as an unreadable file.
    json->get_to(data);
  } catch (const std::exception& error) {
    engine::Log::Error("Cannot read the level file {}: {}", path.string(), error.what());
    return std::nullopt;
  }
  // Well-formed JSON can still describe a segment that cannot be used. An empty text from Validate
  // means no problem.
  if (const std::string problem = data.Validate(); !problem.empty()) {
    engine::Log::Error("The level file {} cannot be used: {}", path.string(), problem);
    return std::nullopt;
  }
  return data;
}

bool WriteOutput(const std::filesystem::path& input, const std::filesystem::path& path, const std::string& text) {
  // An empty `input` means that the text has no source file to protect.
  if (!input.empty() && IsSameFile(input, path)) {
    std::filesystem::path backup = path;
    // Appends to the whole name, so a.json becomes a.json.bak.
    backup += ".bak";
    const std::optional<std::string> original = engine::ReadFile(input);
    // The backup has to be complete before the write below replaces the only other copy.
    if (!original || !engine::WriteFileAtomic(backup, *original)) {
      engine::Log::Error("Cannot keep a backup of {} in {}; the file is unchanged", input.string(), backup.string());
      return false;
    }
  }
  if (!engine::WriteFileAtomic(path, text)) {
    engine::Log::Error("Cannot write {}", path.string());
    return false;
  }
  return true;
}

std::string SplineFileText(const std::string& name, const std::vector<engine::SplinePoint>& points) {
  // The doubled braces are fmt's escape for single ones. Passing the name through Json adds the
  // quotes and escapes what is inside.
  std::string out = fmt::format("{{\n  \"name\": {},\n  \"type\": \"Linear\",\n  \"closed\": false,\n  \"points\": [",
                                engine::Json(name).dump());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const engine::SplinePoint& p = points[i];
    // The comma goes before each point except the first, so none trails after the last, which JSON
    // forbids.
    out += fmt::format("{}\n    {{\"position\": {}, \"normal\": {}, \"size\": {}, \"tangent\": {}, \"tangent2\": {}}}",
                       i ? "," : "", Vector(p.position), Vector(p.normal), levelgen::FormatNumber(p.size),
                       Vector(p.tangent), Vector(p.tangent2));
  }
  return out + (points.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

}  // namespace leveltool
