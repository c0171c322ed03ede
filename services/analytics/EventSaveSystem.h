#pragma once
// The offline analytics queue's file store: a list of events as one compact UTF-8 JSON array,
//   [{"EventName":"stageFail","EventData":{"session_id":3,...,"fuel_percentage":0.25,...}}, ...]
// in <persistent data>/eventSaveLocation/<key>.json. Integers are JSON integers; reals are written in the shortest
// form that reads back to the same value, always with a point or an exponent (12.0), so a read-append-write cycle
// leaves earlier events byte for byte as they were; texts are JSON strings (invalid UTF-8 replaced); a real that is
// not a finite number is written as null.
//
// Writes go to a temporary file renamed into place, so a crash mid-write leaves the old queue. A file that cannot
// be decoded is moved aside (NAME.corrupt-TIMESTAMP) with one error line and the queue starts empty; nothing is
// deleted. Keys must be plain file names. Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/CustomEventData.h"

namespace crag {

class EventSaveSystem {
 public:
  static constexpr std::string_view folderName = "eventSaveLocation";
  static constexpr std::string_view Extension = ".json";

  enum class LoadStatus { Missing, Loaded, MovedAside, Unreadable };
  struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    std::vector<CustomEventData> events;
  };

  EventSaveSystem() = delete;

  // Loaded: the stored list. Missing: no file. MovedAside: the file could not be decoded and was moved aside (one
  // error line). Unreadable: the file is there but cannot be read or moved, or the key is not a plain name (one
  // error line); a caller must not overwrite it.
  [[nodiscard]] static LoadResult Load(std::string_view key);
  // The whole list replaces the file; creates the folder. False (after one error line) when it could not.
  static bool Save(std::string_view key, const std::vector<CustomEventData>& events);
  // Removes the key's file when there is one.
  static void Delete(std::string_view key);
  [[nodiscard]] static bool Exists(std::string_view key);

  // The file's text for a list, and back (nullopt, with the reason, for text that is not such a list).
  [[nodiscard]] static std::string ToJson(const std::vector<CustomEventData>& events);
  [[nodiscard]] static std::optional<std::vector<CustomEventData>> FromJson(std::string_view text,
                                                                            std::string& whyNot);

  // Empty for a key that is not a plain file name.
  [[nodiscard]] static std::filesystem::path PathOf(std::string_view key);
};

}  // namespace crag
