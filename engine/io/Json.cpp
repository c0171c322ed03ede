/*
 * Converts between JSON text, files and Json values, turning failures into nullopt or false.
 * Reading feeds the text to a JsonDomBuilder, which keeps the parser's message. Parse itself stays
 * silent, so the one error line is left to its caller, which knows the input's name and whether to
 * move the file.
 */
#include "engine/io/Json.h"

#include "engine/io/JsonDomBuilder.h"

namespace engine {
namespace {

// Parses without logging; on failure `error` holds the parser's message.
std::optional<Json> Parse(std::string_view text, std::string& error) {
  JsonDomBuilder builder;
  bool ok = false;
  try {
    ok = Json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const Json::exception& e) {
    // Records a thrown error the same way as a reported one, so the check below handles both.
    builder.parse_error(0, {}, e);
  }
  if (ok && builder.Error().empty()) return std::move(builder.Result());
  error = builder.Error().empty() ? "malformed JSON" : builder.Error();
  return std::nullopt;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
  std::string error;
  std::optional<Json> value = Parse(text, error);
  if (!value) Log::Error("Malformed JSON in {}: {}", what, error);
  return value;
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& path, OnCorrupt onCorrupt) {
  std::optional<std::string> text = ReadFile(path);
  if (!text) return std::nullopt;
  if (onCorrupt == OnCorrupt::Keep) return ParseJson(*text, path.string());
  std::string error;
  std::optional<Json> value = Parse(*text, error);
  // MoveAsideCorrupt logs the error here; going through ParseJson would add a second line.
  if (!value) MoveAsideCorrupt(path, "malformed JSON: " + error);
  return value;
}

std::optional<std::string> DumpJson(const Json& value, std::string_view what, int indent) {
  try {
    return value.dump(indent);
  } catch (const Json::exception& error) {
    Log::Error("Cannot write {} as JSON: {}", what, error.what());
    return std::nullopt;
  }
}

bool WriteJsonFileAtomic(const std::filesystem::path& path, const Json& value, int indent) {
  std::optional<std::string> text = DumpJson(value, path.string(), indent);
  // Dumping comes first, so a value that cannot be dumped leaves the existing file untouched.
  return text && WriteFileAtomic(path, *text);
}

}  // namespace engine
