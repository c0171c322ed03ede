#pragma once
// XML documents over pugixml.

#include <memory>
#include <pugixml.hpp>
#include <string_view>

namespace engine {

// The parsed document, or nullptr and one error line (naming `what`, the offset and pugixml's reason) when the
// text is malformed or has no root element.
[[nodiscard]] std::unique_ptr<pugi::xml_document> ParseXml(std::string_view text, std::string_view what);

}  // namespace engine
