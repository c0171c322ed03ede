/*
 * Maps an object name to a file in one folder and saves, loads or deletes it there. Save, LoadJson
 * and Delete check the name before touching the disk; the first two then create the folder, while
 * Delete leaves a missing one alone.
 */
#include "framework/saveload/SaveLoadSerializer.h"

#include <system_error>

#include "engine/io/BinarySerializer.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace crag {
namespace {

// Must run before the name is joined to the folder: joining an absolute path with / would discard
// the folder altogether.
bool CheckName(std::string_view name) {
  if (engine::IsPlainFileName(name)) return true;
  engine::Log::Error("Object file name '{}' is not a plain file name; refused", name);
  return false;
}

bool EnsureFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // The return value is false for a folder that already exists, so only the error code tells
  // failure from nothing to do.
  std::filesystem::create_directories(folder, error);
  if (!error) return true;
  engine::Log::Error("Cannot create the object file folder {}: {}", folder.string(), error.message());
  return false;
}

}  // namespace

std::filesystem::path SaveLoadSerializer::Folder() {
  return engine::DataPaths::PersistentDataPath() / std::filesystem::path(FolderName);
}

std::string SaveLoadSerializer::ObjectFileDescription(std::string_view name) {
  return (Folder() / std::filesystem::path(name)).string();
}

bool SaveLoadSerializer::Save(std::string_view name, const engine::Json& object) {
  if (!CheckName(name)) return false;
  const std::filesystem::path folder = Folder();
  if (!EnsureFolder(folder)) return false;
  return engine::SaveBinaryFile(folder / std::filesystem::path(name), object);
}

std::optional<engine::Json> SaveLoadSerializer::LoadJson(std::string_view name) {
  if (!CheckName(name)) return std::nullopt;
  const std::filesystem::path folder = Folder();
  if (!EnsureFolder(folder)) return std::nullopt;
  // A corrupt file is moved out of the way, so the next load does not meet it again.
  return engine::LoadBinaryFile(folder / std::filesystem::path(name), engine::OnCorrupt::MoveAside);
}

void SaveLoadSerializer::Delete(std::string_view name) {
  if (!CheckName(name)) return;
  const std::filesystem::path folder = Folder();
  std::error_code error;
  // No folder means nothing to delete, and that is not logged.
  if (!std::filesystem::is_directory(folder, error)) return;
  // Removing an absent file sets no error, so deleting twice is silent.
  std::filesystem::remove(folder / std::filesystem::path(name), error);
  if (error) engine::Log::Error("Cannot delete object file {}: {}", ObjectFileDescription(name), error.message());
}

}  // namespace crag
