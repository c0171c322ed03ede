#pragma once
// Uploads release notes as "release_notes.txt" into a cloud-drive folder: POST <drive>/upload/drive/v3/files
// with the bearer access token; the body is the file's metadata JSON immediately followed by the notes bytes.
// Without an access token but with the refresh credentials set, a fresh token is first taken from the token
// service (POST <token host>/token, a form body with every value escaped).

#include <functional>
#include <optional>
#include <string>

#include "devtools/releasenotes/IReleaseFile.h"
#include "devtools/releasenotes/ReleaseNotesSettings.h"

namespace crag {

class ReleaseFileToGoogleDrive final : public IReleaseFile {
 public:
  static constexpr const char* FileName = "release_notes.txt";
  static constexpr const char* MediaType = "text/plain";

  explicit ReleaseFileToGoogleDrive(ReleaseNotesSettings settings)
      : settings_(std::move(settings)), accessToken(settings_.accessToken) {}

  using IReleaseFile::PublishReleaseNotes;
  void PublishReleaseNotes(const std::string& releaseNotes, PublishCallback callback) override;

  // Returns once the request is sent; `callback` runs once: (true, "File uploaded successfully!") or (false,
  // the error).
  void UploadReleaseNotes(const std::string& releaseNotes, PublishCallback callback);
  // Exchanges the refresh token for an access token; `done` gets it, or nullopt after the error line
  // "Failed to get access token using refresh token: " + the error. Made once, without retry.
  void GetAccessToken(std::function<void(std::optional<std::string>)> done) const;

  // {"name":"release_notes.txt","parents":[folder],"mimeType":"text/plain"} + the notes.
  [[nodiscard]] static std::string UploadBody(const std::string& folderId, const std::string& releaseNotes);

 private:
  ReleaseNotesSettings settings_;

 public:
  std::string accessToken;  // the bearer credential in use (the setting, or a refreshed one)
};

}  // namespace crag
