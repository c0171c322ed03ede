#pragma once
// The key-value settings store: int32, float32 or string per key. Reads and writes go to an in-memory map; the
// map reaches its SQLite file (settings.db under the persistent data path) in one transaction per flush:
//  - Tick flushes when something changed and at least 1 s of real time has passed since the last flush;
//  - DeleteKey and DeleteAll flush at once; Save flushes now (the engine calls it on pause, focus loss, quit).
// A damaged file is moved aside (one error line) and the store starts empty on a new file. A failed flush keeps
// every value in memory and retries on the next due Tick, with one error line per run of failures; the file keeps
// its last committed state. A file that cannot be opened for another reason (locked, no permission) is left alone
// and the store runs from memory only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/store/SettingValue.h"

namespace engine {

class SettingsDatabase;

class SettingsStore {
 public:
  SettingsStore();
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  SettingsStore(SettingsStore&& other) noexcept;
  SettingsStore& operator=(SettingsStore&& other) noexcept;

  // Closes what was open, then loads the file (default: PersistentDataPath()/settings.db), creating it when
  // missing. False when the store could not get a file and runs from memory only.
  bool Open();
  bool Open(const std::filesystem::path& path);
  // Flushes and closes (one error line if the last changes cannot be written); the store is empty afterwards.
  void Close();
  [[nodiscard]] bool IsOpen() const;
  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

  // A key stored with another type reads as the default.
  [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  // Replaces the key's value and type.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // The value with its own type.
  void SetValue(std::string_view key, SettingValue value) { Set(key, std::move(value)); }
  [[nodiscard]] bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Flushes now when dirty. True when the file holds every value (also when there was nothing to write).
  bool Save();
  // Once a frame with the real (unscaled) time in seconds. Allocates nothing unless a flush is due.
  void Tick(double realtimeSeconds);
  [[nodiscard]] bool IsDirty() const { return dirty_; }

 private:
  struct Entry {
    SettingValue value;
    bool dirty = false;  // not yet in the file
  };

  void Set(std::string_view key, SettingValue&& value);
  bool Flush();

  std::unique_ptr<SettingsDatabase> database_;
  std::filesystem::path path_;
  std::map<std::string, Entry, std::less<>> values_;
  std::set<std::string, std::less<>> deleted_;  // keys to remove from the file
  bool clearFile_ = false;                      // DeleteAll not yet in the file
  bool dirty_ = false;
  bool failing_ = false;           // the last flush failed and was reported
  bool flushedSinceTick_ = false;  // Save/Delete flushed between two Ticks
  double lastFlushTime_ = -1e300;
};

}  // namespace engine
