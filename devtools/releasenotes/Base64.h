#pragma once
// Standard Base64 (RFC 4648, with padding).

#include <optional>
#include <string>
#include <string_view>

namespace crag {

[[nodiscard]] std::string EncodeBase64(std::string_view bytes);
// nullopt for text that is not padded Base64 (the empty text decodes to nothing).
[[nodiscard]] std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace crag
