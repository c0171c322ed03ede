#pragma once
// Whole objects in files of their own: persistent data path / "saveloadlocation" / NAME, in the engine's binary
// object encoding (MessagePack of the object's JSON form, so decoding only ever builds the requested type).
//
// NAME must be a plain file name; anything else (separators, "..") is refused with one error line, so a caller
// can never write outside the folder. A damaged file is moved aside and reads as absent; a file that decodes but
// does not fit the requested type is left in place and reads as absent. Either way there is one error line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace crag {

class SaveLoadSerializer {
 public:
  static constexpr std::string_view FolderName = "saveloadlocation";

  // The folder under the persistent data path (not created).
  [[nodiscard]] static std::filesystem::path Folder();

  // Creates the folder when missing and replaces folder/name atomically. False (after one error line) when the
  // name is not plain or the file cannot be written.
  static bool Save(std::string_view name, const engine::Json& object);

  // Creates the folder when missing. nullopt when folder/name is absent, damaged or not a T.
  template <class T>
  [[nodiscard]] static std::optional<T> Load(std::string_view name) {
    std::optional<engine::Json> json = LoadJson(name);
    if (!json) return std::nullopt;
    T value{};
    if (!engine::FromJson(*json, value, ObjectFileDescription(name))) return std::nullopt;
    return value;
  }
  [[nodiscard]] static std::optional<engine::Json> LoadJson(std::string_view name);

  // Removes folder/name when the folder exists.
  static void Delete(std::string_view name);

 private:
  [[nodiscard]] static std::string ObjectFileDescription(std::string_view name);
};

}  // namespace crag
