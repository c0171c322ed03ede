/*
 * Stores JSON values as binary files, each wrapped in an object with a "type" and a "value" entry.
 * The Save and Load templates supply the type name and convert the value, while SaveTyped and
 * LoadTyped do the file work. Both check the name before any path is built from it, and both
 * create the folder when it is absent.
 */
#include "devtools/inputrecording/InputRecordingSaveSystem.h"

#include <system_error>

#include "engine/io/BinarySerializer.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Files.h"

namespace crag::devtools {
namespace {

bool CheckName(std::string_view name) {
  if (engine::IsPlainFileName(name) && name.size() <= InputRecordingSaveSystem::MaxNameLength) return true;
  // The name is cut to 80 bytes so that an overlong one cannot flood the log.
  engine::Log::Error("Input recording name '{}' is not a plain file name of at most {} bytes; refused",
                     name.substr(0, 80), InputRecordingSaveSystem::MaxNameLength);
  return false;
}

bool EnsureFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A folder that already exists is not an error for create_directories, so repeated calls
  // succeed.
  if (!error) return true;
  engine::Log::Error("Cannot create the input recording folder {}: {}", folder.string(), error.message());
  return false;
}

}  // namespace

std::filesystem::path InputRecordingSaveSystem::Folder() {
  return engine::DataPaths::PersistentDataPath() / std::filesystem::path(FolderName);
}

std::string InputRecordingSaveSystem::Describe(std::string_view fileName) {
  return (Folder() / std::filesystem::path(fileName)).string();
}

bool InputRecordingSaveSystem::SaveTyped(std::string_view fileName, std::string_view type, engine::Json value) {
  if (!CheckName(fileName) || !EnsureFolder(Folder())) return false;
  engine::Json document = engine::Json::object();
  document["type"] = type;
  document["value"] = std::move(value);
  return engine::SaveBinaryFile(Folder() / std::filesystem::path(fileName), document);
}

std::optional<engine::Json> InputRecordingSaveSystem::LoadTyped(std::string_view fileName, std::string_view type) {
  if (!CheckName(fileName) || !EnsureFolder(Folder())) return std::nullopt;
  const std::filesystem::path path = Folder() / std::filesystem::path(fileName);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The size is tested before the file is loaded, so an oversized file never reaches memory. The
  // error is tested first because the size means nothing when the query failed.
  if (error || size > MaxFileBytes) {
    engine::Log::Error("Input recording {} is larger than {} bytes or unreadable; refused", path.string(), MaxFileBytes);
    return std::nullopt;
  }
  std::optional<engine::Json> document = engine::LoadBinaryFile(path);
  if (!document) return std::nullopt;
  const auto stored = document->find("type");
  // The order matters: a missing entry has to be ruled out before stored is dereferenced. A file
  // saved as "int" and requested as "float" stops here, with no conversion tried.
  if (!document->is_object() || stored == document->end() || !stored->is_string() || *stored != type ||
      !document->contains("value")) {
    engine::Log::Error("Input recording {} does not hold a {}; refused", path.string(), type);
    return std::nullopt;
  }
  return std::move((*document)["value"]);
}

}  // namespace crag::devtools
