/*
 * Turns the json files of the levels folder into templates that are built on demand.
 * RegisterLevelTemplates only lists the files and registers a callback for each; the callback
 * reads its file through ReadLevelSegment and hands the result to BuildLevelSegment. Where the
 * read gives nothing, FlatSegment supplies the data, so the builder has a segment either way. A
 * bad file is therefore reported when its template is built, not at registration.
 */
#include "content/levels/LevelTemplates.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/levels/LevelSegmentBuilder.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"

namespace crag {
namespace {

constexpr std::array<std::string_view, 4> kLevelLists = {"level_list_default", "level_list_desert",
                                                         "level_list_winter", "level_list_road"};

std::filesystem::path LevelsFolder() { return engine::AssetDatabase::AssetRoot() / "levels"; }

}  // namespace

std::span<const std::string_view> LevelListAssets() { return kLevelLists; }

std::optional<LevelSegmentData> ReadLevelSegment(const std::filesystem::path& file) {
  const std::optional<engine::Json> json = engine::ReadJsonFile(file);
  if (!json) {
    engine::Log::Error("Level segment '{}' could not be read; a flat segment stands in", file.filename().string());
    return std::nullopt;
  }
  LevelSegmentData data;
  try {
    from_json(*json, data);
  } catch (const std::exception& error) {
    engine::Log::Error("Level segment '{}' is malformed ({}); a flat segment stands in", file.filename().string(),
                       error.what());
    return std::nullopt;
  }
  std::string problem = data.Validate();
  // The size limit is applied only if Validate found nothing, so its message is not overwritten.
  // Exactly 1 << 20 = 1048576 triangles still pass.
  if (const std::size_t triangles = LargestCollisionMesh(data); problem.empty() && triangles > kMaxCollisionTriangles) {
    problem = fmt::format("a collision mesh of {} triangles is more than the {} a segment may have", triangles,
                          kMaxCollisionTriangles);
  }
  if (!problem.empty()) {
    engine::Log::Error("Level segment '{}' cannot be used: {}; a flat segment stands in", file.filename().string(),
                       problem);
    return std::nullopt;
  }
  return data;
}

LevelSegmentData FlatSegment(std::string name, std::string stage) {
  constexpr float kLength = 120.f;
  LevelSegmentData data;
  data.name = std::move(name);
  data.stage = std::move(stage);
  data.kind = "Flat";
  // Steps of 10 are exact in float, so the loop does reach 120: 13 points, and back() is the true
  // end.
  for (float z = 0.f; z <= kLength; z += 10.f) data.profile.push_back({z, 0.f});
  data.start = data.profile.front();
  data.end = data.profile.back();
  data.endTrigger = {{kLength - 1.5f, 6.f}, {12.f, 20.f, 1.5f}};
  return data;
}

void RegisterLevelTemplates() {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(LevelsFolder(), error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (error) engine::Log::Error("Level segments folder '{}' cannot be read: {}", LevelsFolder().string(), error.message());
  // Directory iteration has no fixed order; sorting makes registration order repeatable.
  std::ranges::sort(files);
  for (const std::filesystem::path& file : files) {
    const std::string name = file.stem().string();
    if (engine::AssetDatabase::HasTemplate(name)) continue;
    // Captures copies, because the callback runs after the loop's file and name are gone.
    engine::AssetDatabase::RegisterTemplate(name, [file, name](engine::GameObject& root) {
      std::optional<LevelSegmentData> data = ReadLevelSegment(file);
      // "Desert_2_Jumps" gives "Desert"; without an underscore find returns npos and the whole
      // name is kept, as for "Tutorial".
      const std::string stage = name.substr(0, name.find('_'));
      BuildLevelSegment(root, data ? *data : FlatSegment(name, stage));
    });
  }
}

}  // namespace crag
