#include "devtools/releasenotes/IReleaseFile.h"

#include "engine/log/Log.h"

namespace crag {

void LogPublishResult(bool success, const std::string& message) {
  if (success) {
    engine::Log::Info("File uploaded successfully!");
  } else {
    engine::Log::Error(message);
  }
}

PublishCallback IReleaseFile::DefaultCallback() const { return LogPublishResult; }

}  // namespace crag
