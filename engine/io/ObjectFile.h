#pragma once
// Object files: one object per file, binary, tagged with the object's type name and schema version, so that a
// file is only ever decoded as the type that wrote it.
//
//   "CRGO" | format 1 (u8) | type-name length (u8) | type name | version (u32 LE) | payload length (u32 LE)
//   | CRC-32 of the payload (u32 LE) | payload (MessagePack of the object's JSON form)
//
// Decoding checks every field and the checksum; trailing bytes, a wrong type, a version newer than the reader
// knows and an oversized payload are all errors (nullopt / Failed and one error line), never a crash. Types opt
// in with two static members and nlohmann's to_json/from_json:
//
//   struct Garage { static constexpr std::string_view kObjectType = "Garage"; static constexpr std::uint32_t
//                   kObjectVersion = 2; ... };
//
// and may add `static void UpgradeObject(Json& payload, std::uint32_t fromVersion)` to read older versions.

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/BinarySerializer.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {

template <class T>
concept ObjectFileType = requires {
  { T::kObjectType } -> std::convertible_to<std::string_view>;
  { T::kObjectVersion } -> std::convertible_to<std::uint32_t>;
};

enum class ObjectLoad : std::uint8_t {
  Loaded,
  Missing,  // no file: the normal first run, no log line
  Failed,   // unreadable, damaged, another type or a newer version: one error line, the object untouched
};

class ObjectFile {
 public:
  static constexpr char kMagic[4] = {'C', 'R', 'G', 'O'};
  static constexpr std::uint8_t kFormat = 1;
  static constexpr std::size_t kMaxPayloadBytes = 64u * 1024u * 1024u;

  struct Contents {
    std::string type;
    std::uint32_t version = 0;
    Json payload;
  };

  // Empty, with one error line, when the type name is not 1..255 printable ASCII characters or the payload is
  // over the cap.
  [[nodiscard]] static std::vector<std::uint8_t> Encode(std::string_view type, std::uint32_t version,
                                                        const Json& payload);
  // `what` names the input in the error line.
  [[nodiscard]] static std::optional<Contents> Decode(std::span<const std::uint8_t> bytes, std::string_view expectedType,
                                                      std::uint32_t newestVersion, std::string_view what);

  static bool Save(const std::filesystem::path& path, std::string_view type, std::uint32_t version, const Json& payload);
  // With OnCorrupt::MoveAside a file that cannot be used is renamed aside (a newer version's file too, so the next
  // save cannot overwrite what a newer build wrote).
  [[nodiscard]] static std::optional<Contents> Load(const std::filesystem::path& path, std::string_view expectedType,
                                                    std::uint32_t newestVersion, OnCorrupt onCorrupt = OnCorrupt::Keep);
  // Missing is told apart from Failed.
  [[nodiscard]] static ObjectLoad Load(const std::filesystem::path& path, std::string_view expectedType,
                                       std::uint32_t newestVersion, OnCorrupt onCorrupt, Contents& out);

  template <ObjectFileType T>
  static bool SaveObject(const std::filesystem::path& path, const T& object) {
    std::optional<Json> payload = ToPayload(object, path);
    return payload && Save(path, T::kObjectType, T::kObjectVersion, *payload);
  }

  template <ObjectFileType T>
  [[nodiscard]] static ObjectLoad LoadObject(const std::filesystem::path& path, T& out,
                                             OnCorrupt onCorrupt = OnCorrupt::Keep) {
    Contents contents;
    const ObjectLoad loaded = Load(path, T::kObjectType, T::kObjectVersion, onCorrupt, contents);
    if (loaded != ObjectLoad::Loaded) return loaded;
    if constexpr (requires(Json& j, std::uint32_t v) { T::UpgradeObject(j, v); }) {
      if (contents.version < T::kObjectVersion) T::UpgradeObject(contents.payload, contents.version);
    }
    return Convert(contents.payload, out, path, onCorrupt);
  }

  // Lists of objects, tagged "List<Type>" with the element type's version.
  template <ObjectFileType T>
  static bool SaveObjectList(const std::filesystem::path& path, const std::vector<T>& list) {
    std::optional<Json> payload = ToPayload(list, path);
    return payload && Save(path, ListType(T::kObjectType), T::kObjectVersion, *payload);
  }

  template <ObjectFileType T>
  [[nodiscard]] static ObjectLoad LoadObjectList(const std::filesystem::path& path, std::vector<T>& out,
                                                 OnCorrupt onCorrupt = OnCorrupt::Keep) {
    Contents contents;
    const ObjectLoad loaded = Load(path, ListType(T::kObjectType), T::kObjectVersion, onCorrupt, contents);
    if (loaded != ObjectLoad::Loaded) return loaded;
    if (!contents.payload.is_array()) {
      Reject(path, onCorrupt, "the list is not an array");
      return ObjectLoad::Failed;
    }
    if constexpr (requires(Json& j, std::uint32_t v) { T::UpgradeObject(j, v); }) {
      if (contents.version < T::kObjectVersion) {
        for (Json& element : contents.payload) T::UpgradeObject(element, contents.version);
      }
    }
    std::vector<T> list;
    const ObjectLoad converted = Convert(contents.payload, list, path, onCorrupt);
    if (converted == ObjectLoad::Loaded) out = std::move(list);
    return converted;
  }

  [[nodiscard]] static std::string ListType(std::string_view elementType) {
    return "List<" + std::string(elementType) + ">";
  }

  // CRC-32 (IEEE 802.3), as zlib computes it.
  [[nodiscard]] static std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

  // The one error line for a file that cannot be used: MoveAsideCorrupt's with OnCorrupt::MoveAside.
  static void Reject(const std::filesystem::path& path, OnCorrupt onCorrupt, std::string_view reason);

 private:
  // from_json into a copy, so `out` is only written when the whole object converts.
  template <class V>
  static ObjectLoad Convert(const Json& payload, V& out, const std::filesystem::path& path, OnCorrupt onCorrupt) {
    try {
      V value = out;
      payload.get_to(value);
      out = std::move(value);
      return ObjectLoad::Loaded;
    } catch (const Json::exception& error) {
      Reject(path, onCorrupt, std::string("the object does not convert: ") + error.what());
      return ObjectLoad::Failed;
    }
  }

  template <class V>
  static std::optional<Json> ToPayload(const V& value, const std::filesystem::path& path) {
    try {
      return Json(value);
    } catch (const Json::exception& error) {
      Log::Error("Cannot save {}: {}", path.string(), error.what());
      return std::nullopt;
    }
  }
};

}  // namespace engine
