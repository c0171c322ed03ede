#pragma once
// The binary object serializer: any Json value as MessagePack, and whole-file save and load on top of the atomic
// write. Objects are converted to and from Json with nlohmann's to_json/from_json (see FromJson).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {

[[nodiscard]] std::vector<std::uint8_t> ToBinary(const Json& value);

// nullopt and one error line naming `what` for truncated, trailing or malformed bytes (nesting deeper than 512
// levels included).
[[nodiscard]] std::optional<Json> FromBinary(std::span<const std::uint8_t> bytes, std::string_view what);

bool SaveBinaryFile(const std::filesystem::path& path, const Json& value);

// A missing file is nullopt without a log line; a damaged one nullopt with one error line (MoveAsideCorrupt's
// with OnCorrupt::MoveAside).
[[nodiscard]] std::optional<Json> LoadBinaryFile(const std::filesystem::path& path,
                                                 OnCorrupt onCorrupt = OnCorrupt::Keep);

}  // namespace engine
