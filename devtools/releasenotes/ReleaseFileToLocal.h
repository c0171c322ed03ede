#pragma once
// Writes release notes as the whole of <folder>/ReleaseNotes.md (UTF-8), replacing the file atomically. The
// folder is the settings' localFolder, else the engine's persistent data folder; the path is fixed when the
// publisher is made. "Release notes saved to local file" is logged once the file is written, never before.

#include <filesystem>
#include <string>

#include "devtools/releasenotes/IReleaseFile.h"
#include "devtools/releasenotes/ReleaseNotesSettings.h"

namespace crag {

class ReleaseFileToLocal final : public IReleaseFile {
 public:
  static constexpr const char* FileName = "ReleaseNotes.md";

  explicit ReleaseFileToLocal(const ReleaseNotesSettings& settings);

  using IReleaseFile::PublishReleaseNotes;
  // Synchronous: the callback has run when this returns.
  void PublishReleaseNotes(const std::string& releaseNotes, PublishCallback callback) override;

  std::filesystem::path filePath;

 protected:
  [[nodiscard]] PublishCallback DefaultCallback() const override;
};

}  // namespace crag
