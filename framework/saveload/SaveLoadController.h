#pragma once
// The one way game code reads and writes the settings store (World::Current().Settings()). Every call is one
// call of the store: setters leave writing to disk to the store's schedule (at most once a second when dirty, and
// on pause, focus loss and quit); DeleteKey and DeleteAll write at once.
//
// A bool is the integer 1 or 0; GetBool is true exactly when the stored integer is 1.
//
// The object-file half (Save/Load/SaveList/LoadList) keeps whole objects in files of their own through
// SaveLoadSerializer; T converts to and from JSON with nlohmann's to_json/from_json.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "framework/saveload/SaveLoadSerializer.h"

namespace crag {

class SaveLoadController {
 public:
  // A list stored as one object.
  template <class T>
  struct ListDataClass {
    std::vector<T> savedList;

    friend void to_json(engine::Json& json, const ListDataClass& data) { json = {{"savedList", data.savedList}}; }
    friend void from_json(const engine::Json& json, ListDataClass& data) {
      json.at("savedList").get_to(data.savedList);
    }
  };

  [[nodiscard]] static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
  static void SetInt(std::string_view key, std::int32_t value);
  [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue);
  static void SetFloat(std::string_view key, float value);
  [[nodiscard]] static bool GetBool(std::string_view key, bool defaultValue);
  static void SetBool(std::string_view key, bool value);
  [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetString(std::string_view key, std::string_view value);
  [[nodiscard]] static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // The integer under "SaveLoadUniqueID" (default -10) as text; stores it back and saves the store.
  static std::string SaveLoadUniqueID();

  template <class T>
  static bool Save(std::string_view name, const T& value) {
    return SaveLoadSerializer::Save(name, engine::Json(value));
  }
  template <class T>
  [[nodiscard]] static std::optional<T> Load(std::string_view name) {
    return SaveLoadSerializer::Load<T>(name);
  }
  template <class T>
  static bool SaveList(std::string_view name, const std::vector<T>& list) {
    return Save(name, ListDataClass<T>{list});
  }
  // The stored list, or a new empty one when there is none (absent, empty, damaged or of another type).
  template <class T>
  [[nodiscard]] static std::vector<T> LoadList(std::string_view name) {
    std::optional<ListDataClass<T>> data = Load<ListDataClass<T>>(name);
    if (data && !data->savedList.empty()) return std::move(data->savedList);
    return {};
  }
};

}  // namespace crag
