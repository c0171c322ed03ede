#include "devtools/releasenotes/ReleaseFileToGoogleDrive.h"

#include <array>
#include <utility>

#include "engine/io/Json.h"
#include "engine/io/OrderedJson.h"
#include "engine/log/Log.h"
#include "engine/net/WebForm.h"

namespace crag {

std::string ReleaseFileToGoogleDrive::UploadBody(const std::string& folderId, const std::string& releaseNotes) {
  engine::OrderedJson metadata;
  metadata["name"] = FileName;
  metadata["parents"] = engine::OrderedJson::array({folderId});
  metadata["mimeType"] = MediaType;
  return metadata.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + releaseNotes;
}

void ReleaseFileToGoogleDrive::PublishReleaseNotes(const std::string& releaseNotes, PublishCallback callback) {
  callback = Once(std::move(callback));
  const bool canRefresh = !settings_.refreshToken.empty() && !settings_.clientId.empty() && !settings_.clientSecret.empty();
  if (!accessToken.empty() || !canRefresh) {
    UploadReleaseNotes(releaseNotes, std::move(callback));
    return;
  }
  // The publisher may be gone by the time the token arrives: the upload works on a copy.
  GetAccessToken([copy = *this, releaseNotes, callback](std::optional<std::string> token) mutable {
    if (!token) {
      callback(false, "No drive access token: the token exchange failed");
      return;
    }
    copy.accessToken = std::move(*token);
    copy.UploadReleaseNotes(releaseNotes, callback);
  });
}

void ReleaseFileToGoogleDrive::UploadReleaseNotes(const std::string& releaseNotes, PublishCallback callback) {
  callback = Once(std::move(callback));
  if (accessToken.empty()) {
    ReportLater(std::move(callback), "No drive access token is set");
    return;
  }
  engine::WebRequest request = engine::WebRequest::Post(settings_.driveApiHost + "/upload/drive/v3/files",
                                                        UploadBody(settings_.folderId, releaseNotes), "application/json");
  if (!request.SetRequestHeader("Authorization", "Bearer " + accessToken)) {
    ReportLater(std::move(callback), "The drive access token is not a valid header value");
    return;
  }
  ReleaseNotesSettings settings = settings_;
  settings.accessToken = accessToken;  // scrub the token in use, also a refreshed one
  SendServiceRequest(std::move(request), settings, [callback](const engine::WebRequest&, const std::string& error) {
    if (error.empty()) {
      callback(true, "File uploaded successfully!");
    } else {
      callback(false, error);
    }
  });
}

void ReleaseFileToGoogleDrive::GetAccessToken(std::function<void(std::optional<std::string>)> done) const {
  const std::array<engine::FormField, 4> fields{{{"refresh_token", settings_.refreshToken},
                                                 {"client_id", settings_.clientId},
                                                 {"client_secret", settings_.clientSecret},
                                                 {"grant_type", "refresh_token"}}};
  engine::WebRequest request = engine::WebRequest::PostForm(settings_.tokenHost + "/token", fields);
  SendServiceRequest(std::move(request), settings_, [done = std::move(done)](const engine::WebRequest& reply,
                                                                              const std::string& error) {
    if (!error.empty()) {
      engine::Log::Error("Failed to get access token using refresh token: " + error);
      done(std::nullopt);
      return;
    }
    // Parsed quietly: a parse error's text may quote the reply, and the reply carries a token.
    const engine::Json json = engine::Json::parse(reply.text(), nullptr, false);
    const auto token = json.is_object() ? json.find("access_token") : json.end();
    if (!json.is_object() || token == json.end() || !token->is_string() || token->get<std::string>().empty()) {
      engine::Log::Error("Failed to get access token using refresh token: the reply holds no access_token");
      done(std::nullopt);
      return;
    }
    done(token->get<std::string>());
  });
}

}  // namespace crag
