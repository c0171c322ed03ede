/*
 * Settles the path in the constructor, writes the notes there and reports through the callback,
 * with the path as the message on success.
 */
#include "devtools/releasenotes/ReleaseFileToLocal.h"

#include "engine/io/DataPaths.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace crag {

ReleaseFileToLocal::ReleaseFileToLocal(const ReleaseNotesSettings& settings)
    : filePath((settings.localFolder.empty() ? engine::DataPaths::PersistentDataPath()
                                             : std::filesystem::path(settings.localFolder)) /
               FileName) {}

void ReleaseFileToLocal::PublishReleaseNotes(const std::string& releaseNotes, PublishCallback callback) {
  if (!engine::WriteFileAtomic(filePath, releaseNotes)) {
    // An empty std::function throws when called, so the callback is tested before each call.
    if (callback) callback(false, "Release notes not saved to " + filePath.string());
    return;
  }
  engine::Log::Info("Release notes saved to local file");
  if (callback) callback(true, filePath.string());
}

// Stays silent on success, because PublishReleaseNotes has already logged that the file was
// written.
PublishCallback ReleaseFileToLocal::DefaultCallback() const {
  return [](bool success, const std::string& message) {
    if (!success) engine::Log::Error(message);
  };
}

}  // namespace crag
