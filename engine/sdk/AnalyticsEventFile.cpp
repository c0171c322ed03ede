/*
 * Appends each line to the current file, first moving that file aside when the line would take it
 * past maxBytes.
 */
#include "engine/sdk/AnalyticsEventFile.h"

#include <fstream>
#include <system_error>

#include "engine/io/DataPaths.h"
#include "engine/log/Log.h"

namespace engine {

std::filesystem::path AnalyticsEventFile::Path() {
  return DataPaths::PersistentDataPath() / std::filesystem::path(kFolder) / std::filesystem::path(kFileName);
}

std::filesystem::path AnalyticsEventFile::RotatedPath() {
  return DataPaths::PersistentDataPath() / std::filesystem::path(kFolder) / std::filesystem::path(kRotatedName);
}

void AnalyticsEventFile::Append(std::string_view jsonLine) {
  const std::filesystem::path path = Path();
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  const auto size = std::filesystem::file_size(path, error);
  // The 1 is the newline: at the default 524288, a file of 524000 bytes and a 300-byte line make
  // 524301, so it rotates. A missing file sets error and skips this, and an empty file takes even
  // an oversized line.
  if (!error && size + jsonLine.size() + 1 > maxBytes && size > 0) {
    std::filesystem::rename(path, RotatedPath(), error);
  }
  std::ofstream out(path, std::ios::app | std::ios::binary);
  out.write(jsonLine.data(), static_cast<std::streamsize>(jsonLine.size()));
  out.put('\n');
  out.flush();
  if (!out && !reportedFailure_) {
    reportedFailure_ = true;
    Log::Warning("Analytics: the event record {} cannot be written; events are still logged", path.string());
  }
}

}  // namespace engine
