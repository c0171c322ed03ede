#include "devtools/releasenotes/ReleaseFileToConfluence.h"

#include <algorithm>
#include <cctype>

#include "engine/io/OrderedJson.h"

namespace crag {
namespace {

std::string EscapeXml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string ReleaseFileToConfluence::CommentJson(const std::string& releaseNotes) {
  engine::OrderedJson storage;
  storage["value"] = EscapeXml(releaseNotes);
  storage["representation"] = "storage";
  engine::OrderedJson comment;
  comment["body"]["storage"] = std::move(storage);
  return comment.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void ReleaseFileToConfluence::PostReleaseNotesComment(const ReleaseNotesSettings& settings,
                                                      const std::string& releaseNotes, PublishCallback callback) {
  callback = Once(std::move(callback));
  if (!AllDigits(settings.pageId)) {
    ReportLater(std::move(callback), "The wiki page id must be decimal digits");
    return;
  }
  engine::WebRequest request = engine::WebRequest::Post(
      settings.wikiSiteAddress + "/wiki/rest/api/content/" + settings.pageId + "/child/comment",
      CommentJson(releaseNotes), "application/json");
  if (!request.SetRequestHeader("Authorization", "Basic " + settings.basicCredential) ||
      !request.SetRequestHeader("X-Atlassian-Token", "nocheck") ||
      !request.SetRequestHeader("Origin", "http://localhost")) {
    ReportLater(std::move(callback), "The wiki credential is not a valid header value");
    return;
  }
  SendServiceRequest(std::move(request), settings, [callback](const engine::WebRequest&, const std::string& error) {
    if (error.empty()) {
      callback(true, "Page updated successfully!");
    } else {
      callback(false, error);
    }
  });
}

}  // namespace crag
