#pragma once
// A destination for release notes. Publishing reports once through its callback; without one, the publisher's
// default: LogPublishResult for the wiki and the drive ("File uploaded successfully!" as information, the
// failure's text as an error), and for the local file an error line on failure only.

#include <string>

#include "devtools/releasenotes/ServiceRequest.h"

namespace crag {

class IReleaseFile {
 public:
  virtual ~IReleaseFile() = default;
  virtual void PublishReleaseNotes(const std::string& releaseNotes, PublishCallback callback) = 0;
  void PublishReleaseNotes(const std::string& releaseNotes) { PublishReleaseNotes(releaseNotes, DefaultCallback()); }

 protected:
  [[nodiscard]] virtual PublishCallback DefaultCallback() const;
};

// The wiki's and the drive's default callback.
void LogPublishResult(bool success, const std::string& message);

}  // namespace crag
