/*
 * Loads the tool's settings and keeps the rules for addresses, secrets and encoding that the
 * requests rely on. Load starts from the struct's defaults, lays the file over them and lets
 * ApplyEnvironment have the last word. File and environment share one table of names, so a text
 * setting added there is read from both. Scrub takes the list that Secrets builds and masks each
 * entry in several written forms before a text is shown.
 */
#include "devtools/releasenotes/ReleaseNotesSettings.h"

#include <arpa/inet.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <exception>
#include <functional>
#include <utility>

#include "devtools/releasenotes/Base64.h"
#include "engine/app/Url.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"

namespace crag {
namespace {

// Every text setting by name, for the file and the environment.
std::vector<std::pair<std::string_view, std::string ReleaseNotesSettings::*>> TextSettings() {
  using S = ReleaseNotesSettings;
  // The numeric settings are not in this table; Load reads them from the file separately.
  return {{"bitbucketApiHost", &S::bitbucketApiHost},   {"bitbucketUserName", &S::bitbucketUserName},
          {"bitbucketRepoSlug", &S::bitbucketRepoSlug}, {"bitbucketAccessToken", &S::bitbucketAccessToken},
          {"lastBuildCommitHash", &S::lastBuildCommitHash}, {"branch", &S::branch},
          {"wikiSiteAddress", &S::wikiSiteAddress},     {"pageId", &S::pageId},
          {"basicCredential", &S::basicCredential},     {"driveApiHost", &S::driveApiHost},
          {"tokenHost", &S::tokenHost},                 {"accessToken", &S::accessToken},
          {"folderId", &S::folderId},                   {"clientId", &S::clientId},
          {"clientSecret", &S::clientSecret},           {"refreshToken", &S::refreshToken},
          {"localFolder", &S::localFolder}};
}

// An underscore goes before each capital except a leading one: "pageId" becomes
// CRAG_RELEASENOTES_PAGE_ID.
std::string VariableName(std::string_view setting) {
  std::string name = "CRAG_RELEASENOTES_";
  for (std::size_t i = 0; i < setting.size(); ++i) {
    // The character functions are undefined for negative values, which a plain char can hold.
    const auto c = static_cast<unsigned char>(setting[i]);
    if (std::isupper(c) && i > 0) name += '_';
    name += static_cast<char>(std::toupper(c));
  }
  return name;
}

// localhost, [::1] or an IPv4 literal 127.x.y.z (a name that merely starts with "127." is not).
bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  in_addr address{};
  return ::inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

void ReplaceAll(std::string& text, const std::string& what) {
  // An empty text is found at every position, so the loop would keep inserting masks. The step of
  // 3 below skips the mask just written.
  if (what.empty()) return;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 3)) {
    text.replace(at, what.size(), "***");
  }
}

}  // namespace

std::filesystem::path ReleaseNotesSettings::DefaultFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative value is ignored, as the XDG rules demand absolute paths.
  if (config && config[0] == '/') return std::filesystem::path(config) / "crag" / "releasenotes.json";
  const char* home = std::getenv("HOME");
  // Without HOME the path is relative to the working directory.
  return std::filesystem::path(home ? home : ".") / ".config" / "crag" / "releasenotes.json";
}

std::optional<ReleaseNotesSettings> ReleaseNotesSettings::Load(const std::filesystem::path& file) {
  ReleaseNotesSettings settings;
  // A file that cannot be read is no error here: the defaults stay and the environment alone can
  // supply the settings.
  if (const std::optional<std::string> text = engine::ReadFile(file)) {
    const std::optional<engine::Json> json = engine::ParseJson(*text, file.string());
    if (!json || !json->is_object()) {
      engine::Log::Error("The release-notes settings {} are not a JSON object", file.string());
      return std::nullopt;
    }
    try {
      for (const auto& [name, member] : TextSettings()) {
        // A missing key keeps the default, while a value that is not a string ends the load in the
        // catch below.
        if (json->contains(name)) settings.*member = json->at(name).get<std::string>();
      }
      settings.maxCommitPages = json->value("maxCommitPages", settings.maxCommitPages);
      settings.requestTimeoutSeconds = json->value("requestTimeoutSeconds", settings.requestTimeoutSeconds);
    } catch (const std::exception&) {
      // The message of a type error may quote the value, which may be a secret.
      engine::Log::Error("The release-notes settings {} hold a value of the wrong type", file.string());
      return std::nullopt;
    }
    struct stat info {};
    // Tests the group and other permission bits: mode 0640 leaves 040 and warns, 0600 leaves 0.
    // The settings are used either way.
    if (::stat(file.c_str(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
      engine::Log::Warning("The release-notes settings {} hold credentials but others may read them (chmod 600)",
                           file.string());
    }
  }
  settings.ApplyEnvironment();
  return settings;
}

void ReleaseNotesSettings::ApplyEnvironment() {
  for (const auto& [name, member] : TextSettings()) {
    // A variable that is set but empty counts as found and clears the value from the file.
    if (const char* value = std::getenv(VariableName(name).c_str())) this->*member = value;
  }
}

std::vector<std::string> ReleaseNotesSettings::Secrets() const {
  std::vector<std::string> secrets;
  for (const std::string* secret : {&bitbucketAccessToken, &basicCredential, &accessToken, &clientSecret, &refreshToken}) {
    if (!secret->empty()) secrets.push_back(*secret);
  }
  return secrets;
}

std::string CheckRequestAddress(std::string_view address) {
  const std::optional<engine::Url> url = engine::Url::Parse(address);
  // The parse must succeed before the later checks may look into `url`. The answers name the
  // broken rule without quoting the address.
  if (!url || !url->IsHttp()) return "not an http or https address";
  if (!url->userInfo.empty()) return "credentials do not belong in the address";
  if (url->scheme == "http" && !IsLoopbackHost(url->host)) return "plain http is allowed for loopback hosts only";
  return {};
}

std::string CheckServiceAddress(std::string_view address) {
  if (std::string problem = CheckRequestAddress(address); !problem.empty()) return problem;
  // Paths are appended to a service address, as CommitsUrl does; after a "?" or "#" they would
  // become part of the query or fragment.
  if (address.find_first_of("?#") != std::string_view::npos) return "a service address has no query";
  return {};
}

std::string Scrub(std::string text, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) {
    // A secret can appear in an error as it was sent, for example escaped in a form body or
    // address, so each form is searched separately.
    std::vector<std::string> forms{secret, PercentEncode(secret), EncodeBase64(secret)};
    // A Basic credential is Base64 of "user:token": its clear form and the token alone are secrets too.
    if (const std::optional<std::string> clear = DecodeBase64(secret); clear && clear->size() >= 4) {
      forms.push_back(*clear);
      // Only a token of four or more characters is added, since masking very short pieces would
      // blot out ordinary text. In "me:abcd" the size is 7 and the colon at 2, so 5 > 4 adds
      // "abcd"; "me:abc" gives 4 and adds nothing.
      if (const std::size_t colon = clear->find(':'); colon != std::string::npos && clear->size() - colon > 4) {
        forms.push_back(clear->substr(colon + 1));
      }
    }
    for (const std::string& form : forms) ReplaceAll(text, form);
  }
  return text;
}

// Works byte by byte, high half first: a space (0x20) becomes %20, and a UTF-8 "é" becomes %C3%A9.
std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace crag
