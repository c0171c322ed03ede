#pragma once
// A file store for recorded input: any value with a JSON form, in its own file under the persistent data
// folder's "recordedInputs", in the engine's binary object encoding with the value's type name beside it.
//
// Loading checks the stored type name against the requested type and builds only that type, so a file can never
// choose what is built. A name must be a plain file name of at most MaxNameLength bytes (no separators, no
// ".."); files over MaxFileBytes are refused unread; writes replace the whole file or nothing. Each refusal is
// one error line. A file that was never saved loads as nullopt without a line.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/inputrecording/RecordedInput.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"

namespace crag::devtools {

// The stored name of a type; specialise it for more types.
template <class T>
struct RecordingType;
template <>
struct RecordingType<RecordedInput> {
  static constexpr std::string_view name = "RecordedInput";
};
template <>
struct RecordingType<std::vector<RecordedInput>> {
  static constexpr std::string_view name = "RecordedInput[]";
};
template <>
struct RecordingType<int> {
  static constexpr std::string_view name = "int";
};
template <>
struct RecordingType<float> {
  static constexpr std::string_view name = "float";
};
template <>
struct RecordingType<std::string> {
  static constexpr std::string_view name = "string";
};

class InputRecordingSaveSystem {
 public:
  static constexpr std::string_view FolderName = "recordedInputs";
  static constexpr std::size_t MaxNameLength = 200;  // room for the temporary name of an atomic write
  static constexpr std::uintmax_t MaxFileBytes = 64u * 1024u * 1024u;

  InputRecordingSaveSystem() = delete;

  // The folder (not created).
  [[nodiscard]] static std::filesystem::path Folder();

  template <class T>
  static bool Save(std::string_view fileName, const T& value) {
    return SaveTyped(fileName, RecordingType<T>::name, engine::Json(value));
  }

  template <class T>
  [[nodiscard]] static std::optional<T> Load(std::string_view fileName) {
    std::optional<engine::Json> json = LoadTyped(fileName, RecordingType<T>::name);
    if (!json) return std::nullopt;
    T value{};
    if (!engine::FromJson(*json, value, Describe(fileName))) return std::nullopt;
    return value;
  }

 private:
  static bool SaveTyped(std::string_view fileName, std::string_view type, engine::Json value);
  [[nodiscard]] static std::optional<engine::Json> LoadTyped(std::string_view fileName, std::string_view type);
  [[nodiscard]] static std::string Describe(std::string_view fileName);
};

}  // namespace crag::devtools
