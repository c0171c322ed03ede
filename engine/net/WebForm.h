#pragma once
// Request and response headers, and form bodies (application/x-www-form-urlencoded).

#include <span>
#include <string>
#include <string_view>

namespace engine {

struct WebHeader {
  std::string name;
  std::string value;
};

struct FormField {
  std::string name;
  std::string value;
};

// name=value pairs joined by '&', each side percent-encoded with '+' for a space, as HTML forms send them.
[[nodiscard]] std::string EncodeForm(std::span<const FormField> fields);
[[nodiscard]] std::string EscapeFormText(std::string_view text);

// A header name is an HTTP token; a value has no CR, LF or NUL (which would let it smuggle in more headers).
[[nodiscard]] bool IsValidHeaderName(std::string_view name);
[[nodiscard]] bool IsValidHeaderValue(std::string_view value);
// Authorization, cookies and anything named like a key or token: logged as "***".
[[nodiscard]] bool IsSecretHeader(std::string_view name);

}  // namespace engine
