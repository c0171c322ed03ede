/*
 * Splits a URL into its parts and produces a form of it fit for logs. Parse cuts from left to
 * right, scheme, then authority, then everything after it as one path string, and returns nullopt
 * at the first rule broken. RedactUrl builds on Parse and puts the parts together again, masking
 * user info, the fragment and the values of query parameters whose names suggest a secret.
 */
#include "engine/app/Url.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// A scheme starts with a letter; digits, plus, minus and dot are allowed only after that.
bool IsSchemeChar(char c, bool first) {
  const auto u = static_cast<unsigned char>(c);
  if (std::isalpha(u)) return true;
  return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

// Matches fragments anywhere in the name, ignoring case, so it leans towards hiding too much:
// "monkey" contains "key" and is masked as well.
bool LooksSecret(std::string_view name) {
  static constexpr std::array<std::string_view, 9> fragments = {"token", "key",  "secret",    "pass", "auth",
                                                                "sig",   "code", "credential", "session"};
  const std::string lower = Lower(name);
  return std::any_of(fragments.begin(), fragments.end(),
                     [&](std::string_view f) { return lower.find(f) != std::string::npos; });
}

// Masks values but keeps names, order and separators: "id=7&access_token=abc" becomes
// "id=7&access_token=***". A parameter without an equals sign is copied as it stands.
std::string RedactQuery(std::string_view query) {
  std::string out;
  while (true) {
    const std::size_t amp = query.find('&');
    // On the last pair amp is npos, and substr then takes all that is left.
    const std::string_view pair = query.substr(0, amp);
    const std::size_t eq = pair.find('=');
    if (eq != std::string_view::npos && LooksSecret(pair.substr(0, eq))) {
      out.append(pair.substr(0, eq + 1)).append("***");
    } else {
      out.append(pair);
    }
    if (amp == std::string_view::npos) break;
    out.push_back('&');
    query.remove_prefix(amp + 1);
  }
  return out;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Spaces, control characters and DEL are refused anywhere in the text, so no part can carry a
    // line break into a log.
    if (u <= 0x20 || u == 0x7f) return std::nullopt;
  }
  const std::size_t colon = text.find("://");
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  for (std::size_t i = 0; i < colon; ++i) {
    if (!IsSchemeChar(text[i], i == 0)) return std::nullopt;
  }
  Url url;
  url.scheme = Lower(text.substr(0, colon));
  std::string_view rest = text.substr(colon + 3);
  // The authority ends at the first slash, question mark or hash, so a query may follow the host
  // directly. The path keeps that delimiter and includes query and fragment.
  const std::size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  url.path = end == std::string_view::npos ? std::string() : std::string(rest.substr(end));

  // The last @ ends the user info, so an earlier one stays part of it and cannot be taken for the
  // start of the host.
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
    url.userInfo = std::string(authority.substr(0, at));
    authority.remove_prefix(at + 1);
  }
  std::string_view host = authority;
  // A bracketed host contains colons of its own, so the port is looked for only after the closing
  // bracket. The brackets stay in the host.
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(0, close + 1);
    authority.remove_prefix(close + 1);
    if (!authority.empty()) {
      if (authority.front() != ':') return std::nullopt;
      url.port = std::string(authority.substr(1));
    }
  } else if (const std::size_t portColon = authority.rfind(':'); portColon != std::string_view::npos) {
    host = authority.substr(0, portColon);
    url.port = std::string(authority.substr(portColon + 1));
  }
  if (host.empty()) return std::nullopt;
  // An empty port passes, so a host with a bare trailing colon reads the same as one without a
  // port.
  if (!std::all_of(url.port.begin(), url.port.end(), [](unsigned char c) { return std::isdigit(c); }) ||
      url.port.size() > 5) {
    return std::nullopt;
  }
  url.host = Lower(host);
  return url;
}

std::string RedactUrl(std::string_view text) {
  std::optional<Url> url = Url::Parse(text);
  // Text that does not parse is replaced whole, since there are no parts to mask one by one.
  if (!url) return "<invalid url>";
  std::string out = url->scheme + "://";
  if (!url->userInfo.empty()) out += "***@";
  out += url->host;
  if (!url->port.empty()) out += ":" + url->port;
  std::string_view path = url->path;
  std::string_view fragment;
  // The fragment is split off before the query is sought, because a question mark after the hash
  // belongs to the fragment.
  if (const std::size_t hash = path.find('#'); hash != std::string_view::npos) {
    fragment = path.substr(hash);
    path = path.substr(0, hash);
  }
  if (const std::size_t q = path.find('?'); q != std::string_view::npos) {
    out.append(path.substr(0, q + 1)).append(RedactQuery(path.substr(q + 1)));
  } else {
    out.append(path);
  }
  if (!fragment.empty()) out += "#***";
  return out;
}

}  // namespace engine
