#pragma once
// Just enough URL handling for the engine's own checks: the scheme allow-list of OpenURL and web requests, and a
// redacted form for log lines (user info and secret-looking query values become ***).

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
  std::string scheme;    // lower case
  std::string userInfo;  // "user:password" before '@', usually empty
  std::string host;      // lower case; IPv6 literals keep their brackets
  std::string port;      // digits, or empty
  std::string path;      // from the first '/', '?' or '#' after the authority (may be empty)

  // nullopt for text that is not "scheme://authority...", holds whitespace or control characters, or has an
  // empty host or a non-numeric port.
  [[nodiscard]] static std::optional<Url> Parse(std::string_view text);

  [[nodiscard]] bool IsHttp() const { return scheme == "http" || scheme == "https"; }
};

// The URL with user info replaced by "***" and the values of query parameters whose names look secret (token,
// key, secret, password, auth, signature, session, code) replaced by "***". Text that does not parse as a URL
// comes back as "<invalid url>".
[[nodiscard]] std::string RedactUrl(std::string_view text);

}  // namespace engine
