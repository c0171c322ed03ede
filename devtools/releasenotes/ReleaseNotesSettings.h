#pragma once
// Settings of the release-notes tool: the services' hosts and the project's credentials. Credentials are never
// built in: they come from a settings file outside the repository (readable by its owner only) and from the
// environment, which wins. Every key of the file is a setting name below; the variable of a setting is
// CRAG_RELEASENOTES_ and its name in upper snake case (bitbucketAccessToken -> CRAG_RELEASENOTES_BITBUCKET_ACCESS_TOKEN).
//
// Hosts are https addresses; plain http is accepted for loopback hosts only (a local test server).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crag {

struct ReleaseNotesSettings {
  // Source hosting (REST API 2.0).
  std::string bitbucketApiHost = "https://api.bitbucket.org";
  std::string bitbucketUserName;
  std::string bitbucketRepoSlug;
  std::string bitbucketAccessToken;  // secret
  std::string lastBuildCommitHash;
  std::string branch = "build";
  int maxCommitPages = 20;  // commit pages followed at most

  // Wiki comment.
  std::string wikiSiteAddress;
  std::string pageId;
  std::string basicCredential;  // secret: Base64 of "e-mail:API token"

  // Cloud drive upload and its token exchange.
  std::string driveApiHost = "https://www.googleapis.com";
  std::string tokenHost = "https://oauth2.googleapis.com";
  std::string accessToken;   // secret
  std::string folderId;
  std::string clientId;
  std::string clientSecret;  // secret
  std::string refreshToken;  // secret

  // Local Markdown file: <localFolder>/ReleaseNotes.md; empty: the engine's persistent data folder.
  std::string localFolder;

  float requestTimeoutSeconds = 30.f;

  // The default file: $XDG_CONFIG_HOME/crag/releasenotes.json, else ~/.config/crag/releasenotes.json.
  [[nodiscard]] static std::filesystem::path DefaultFile();
  // The file (when it exists), then the environment. nullopt with one error line for a malformed file; a file
  // that others may read gets one warning.
  [[nodiscard]] static std::optional<ReleaseNotesSettings> Load(const std::filesystem::path& file);
  // Applies CRAG_RELEASENOTES_* variables found in the environment.
  void ApplyEnvironment();

  // Every secret that is set, for scrubbing texts.
  [[nodiscard]] std::vector<std::string> Secrets() const;
};

// Empty when `address` may be asked: "https://host[:port][/path]", or "http://" to a loopback host; else why not.
[[nodiscard]] std::string CheckServiceAddress(std::string_view address);
// The same rule for one request's address, whose query is its own.
[[nodiscard]] std::string CheckRequestAddress(std::string_view address);
// `text` with every secret (also in its percent-encoded and Base64 forms) replaced by "***".
[[nodiscard]] std::string Scrub(std::string text, const std::vector<std::string>& secrets);
// RFC 3986 percent-encoding of everything but unreserved characters: safe in a path segment and a query value.
[[nodiscard]] std::string PercentEncode(std::string_view text);

}  // namespace crag
