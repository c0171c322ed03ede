#pragma once
// Posts release notes as a comment on a wiki page (REST API: POST <site>/wiki/rest/api/content/<page>/child/comment
// with {"body":{"storage":{"value":...,"representation":"storage"}}}). The storage form is XHTML, so the notes
// are sent with &, < and > escaped: a commit message can neither break the post nor add markup to the page.

#include <string>

#include "devtools/releasenotes/IReleaseFile.h"
#include "devtools/releasenotes/ReleaseNotesSettings.h"

namespace crag {

class ReleaseFileToConfluence final : public IReleaseFile {
 public:
  explicit ReleaseFileToConfluence(ReleaseNotesSettings settings) : settings_(std::move(settings)) {}

  using IReleaseFile::PublishReleaseNotes;
  void PublishReleaseNotes(const std::string& releaseNotes, PublishCallback callback) override {
    PostReleaseNotesComment(settings_, releaseNotes, std::move(callback));
  }

  // Returns once the request is sent; `callback` runs once: (true, "Page updated successfully!") or (false,
  // the error). A page id that is not decimal digits is refused unasked.
  static void PostReleaseNotesComment(const ReleaseNotesSettings& settings, const std::string& releaseNotes,
                                      PublishCallback callback);
  // The comment's JSON text, fields in this order.
  [[nodiscard]] static std::string CommentJson(const std::string& releaseNotes);

 private:
  ReleaseNotesSettings settings_;
};

}  // namespace crag
