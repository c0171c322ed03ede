/*
 * Wraps pugixml's buffer parse so that a failed result becomes one logged error and a null
 * pointer, and success hands the caller sole ownership.
 */
#include "engine/io/Xml.h"

#include "engine/log/Log.h"

namespace engine {

std::unique_ptr<pugi::xml_document> ParseXml(std::string_view text, std::string_view what) {
  auto document = std::make_unique<pugi::xml_document>();
  pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
  if (!result) {
    Log::Error("Malformed XML in {} at offset {}: {}", what, result.offset, result.description());
    return nullptr;
  }
  return document;
}

}  // namespace engine
