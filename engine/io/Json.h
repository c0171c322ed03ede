#pragma once
// JSON over nlohmann, without exceptions leaking out: bad input is one error line naming what was being read, and
// the caller gets nullopt or false to fall back on.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace engine {

using Json = nlohmann::json;

// `what` names the input in the error line ("remote config", a file path). Nesting deeper than 512 levels is
// rejected as malformed.
[[nodiscard]] std::optional<Json> ParseJson(std::string_view text, std::string_view what);

// A missing file is nullopt without a log line. A malformed one is nullopt with one error line; with
// OnCorrupt::MoveAside that line is MoveAsideCorrupt's.
[[nodiscard]] std::optional<Json> ReadJsonFile(const std::filesystem::path& path,
                                               OnCorrupt onCorrupt = OnCorrupt::Keep);

// The text, or nullopt with one error line when a string holds invalid UTF-8. indent < 0 is compact.
[[nodiscard]] std::optional<std::string> DumpJson(const Json& value, std::string_view what, int indent = -1);

bool WriteJsonFileAtomic(const std::filesystem::path& path, const Json& value, int indent = 2);

// Converts with nlohmann's from_json for T. On a type mismatch or missing field: one error line, false, and `out`
// unchanged. Fields the converter does not touch keep the values `out` already had.
template <class T>
bool FromJson(const Json& json, T& out, std::string_view what) {
  try {
    T value = out;
    json.get_to(value);
    out = std::move(value);
    return true;
  } catch (const Json::exception& error) {
    Log::Error("Cannot read {}: {}", what, error.what());
    return false;
  }
}

}  // namespace engine
