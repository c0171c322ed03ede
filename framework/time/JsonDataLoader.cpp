/*
 * Reads a named config JSON file and turns it into EventRewardData, giving nullopt as soon as
 * reading, parsing or converting fails.
 */
#include "framework/time/JsonDataLoader.h"

#include <string>

#include "engine/asset/AssetDatabase.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"

namespace crag {

std::optional<EventRewardData> JsonDataLoader::LoadEventRewardData(std::string_view name) {
  std::optional<std::string> text;
  // A name that is not a plain file name is never read; it leaves the text empty and ends in the
  // same error as a missing file.
  if (engine::IsPlainFileName(name)) {
    text = engine::ReadFile(engine::AssetDatabase::AssetRoot() / "config" / (std::string(name) + ".json"));
  }
  if (!text) {
    engine::Log::Error("Could not find resource with name '" + std::string(name) + "'.");
    return std::nullopt;
  }
  const std::optional<engine::Json> json = engine::ParseJson(*text, name);
  if (!json) return std::nullopt;
  EventRewardData data;
  if (!engine::FromJson(*json, data, name)) return std::nullopt;
  return data;
}

}  // namespace crag
