/*
 * Encodes Json values as MessagePack and decodes them through JsonDomBuilder, which holds both the
 * value being built and the error text. Decode reports failure without logging, so each caller
 * decides which single error line is written.
 */
#include "engine/io/BinarySerializer.h"

#include "engine/io/JsonDomBuilder.h"

namespace engine {
namespace {

std::optional<Json> Decode(std::span<const std::uint8_t> bytes, std::string& error) {
  JsonDomBuilder builder;
  bool ok = false;
  try {
    ok = Json::sax_parse(bytes.begin(), bytes.end(), &builder, Json::input_format_t::msgpack);
  } catch (const Json::exception& e) {
    // A thrown exception is passed to the builder, so it ends in the same error check as a
    // rejected parse.
    builder.parse_error(0, {}, e);
  }
  if (ok && builder.Error().empty()) return std::move(builder.Result());
  error = builder.Error().empty() ? "malformed data" : builder.Error();
  return std::nullopt;
}

std::span<const std::uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::vector<std::uint8_t> ToBinary(const Json& value) { return Json::to_msgpack(value); }

std::optional<Json> FromBinary(std::span<const std::uint8_t> bytes, std::string_view what) {
  std::string error;
  std::optional<Json> value = Decode(bytes, error);
  if (!value) Log::Error("Cannot decode {}: {}", what, error);
  return value;
}

bool SaveBinaryFile(const std::filesystem::path& path, const Json& value) {
  return WriteFileAtomic(path, std::span<const std::uint8_t>(ToBinary(value)));
}

std::optional<Json> LoadBinaryFile(const std::filesystem::path& path, OnCorrupt onCorrupt) {
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  // FromBinary logs the failure itself; the path below calls Decode directly, so that
  // MoveAsideCorrupt's line is the only one.
  if (onCorrupt == OnCorrupt::Keep) return FromBinary(AsBytes(*bytes), path.string());
  std::string error;
  std::optional<Json> value = Decode(AsBytes(*bytes), error);
  if (!value) MoveAsideCorrupt(path, "cannot decode: " + error);
  return value;
}

}  // namespace engine
