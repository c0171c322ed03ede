/*
 * Keeps settings in an in-memory map and carries the changes to SQLite in batches. Setters mark
 * single entries dirty, while removals gather in a set of keys or, for a full wipe, in one flag;
 * the store-wide dirty flag tells whether a flush has anything to do. Tick and Save both end in
 * Flush, which replays the pending work in one transaction and drops the marks only after the
 * commit. Without an open database the map still serves reads and writes, but nothing is flushed.
 */
#include "engine/store/SettingsStore.h"

#include <cstring>
#include <system_error>
#include <utility>

#include "engine/io/DataPaths.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsDatabase.h"

namespace engine {
namespace {

constexpr double flushIntervalSeconds = 1.0;
// So far in the past that the first Tick with changes is due at any clock reading: 0 - (-1e300) is
// far above the 1 s interval.
constexpr double neverFlushed = -1e300;

// Bitwise for floats, so that -0 over 0 (or a new NaN payload) still reaches the file.
bool Same(const SettingValue& a, const SettingValue& b) {
  // A change of type counts as a change even when the numbers agree, so int 1 over float 1.0 is
  // written.
  if (a.index() != b.index()) return false;
  if (const auto* x = std::get_if<float>(&a)) return std::memcmp(x, &std::get<float>(b), sizeof(float)) == 0;
  return a == b;
}

template <class T>
T Read(const auto& values, std::string_view key, T defaultValue) {
  // The map's transparent comparator looks up a string_view directly, without building a
  // std::string.
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second.value);
  return value != nullptr ? *value : defaultValue;
}

}  // namespace

// Constructors and destructor are defined here because the header only forward-declares
// SettingsDatabase, and unique_ptr needs the full type to delete it.
SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() { Close(); }

SettingsStore::SettingsStore(SettingsStore&& other) noexcept = default;

SettingsStore& SettingsStore::operator=(SettingsStore&& other) noexcept {
  if (this == &other) return *this;
  // Writes this store's own pending changes to its own file before the members are replaced;
  // otherwise they would be lost.
  Close();
  database_ = std::move(other.database_);
  path_ = std::move(other.path_);
  values_ = std::move(other.values_);
  deleted_ = std::move(other.deleted_);
  clearFile_ = std::exchange(other.clearFile_, false);
  dirty_ = std::exchange(other.dirty_, false);
  failing_ = std::exchange(other.failing_, false);
  flushedSinceTick_ = std::exchange(other.flushedSinceTick_, false);
  lastFlushTime_ = std::exchange(other.lastFlushTime_, neverFlushed);
  return *this;
}

bool SettingsStore::Open() { return Open(DataPaths::PersistentDataPath() / "settings.db"); }

bool SettingsStore::Open(const std::filesystem::path& path) {
  Close();
  // Set only after Close, whose error line must still name the old path.
  path_ = path;
  const std::string where = path.string();
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    Log::Error("Settings store cannot create the folder of '{}': {}; settings are kept in memory only", where,
               error.message());
    return false;
  }

  auto database = std::make_unique<SettingsDatabase>();
  SettingsDatabase::Rows rows;
  SettingsDatabase::OpenResult result = database->Open(path, rows);
  if (result.status == SettingsDatabase::OpenStatus::Damaged) {
    const std::filesystem::path aside = MoveAsideCorrupt(path, result.message);
    if (aside.empty()) return false;  // memory only; MoveAsideCorrupt wrote the one error line
    // Must run before the second Open, which creates a new file under the same path.
    SettingsDatabase::MoveCompanions(path, aside);
    result = database->Open(path, rows);
  }
  if (result.status != SettingsDatabase::OpenStatus::Ok) {
    Log::Error("Settings store cannot open '{}' ({}); settings are kept in memory only", where, result.message);
    return false;
  }
  // Rows just loaded match the file, so they start clean and the first flush does not write them
  // back.
  for (auto& [key, value] : rows) values_.emplace(std::move(key), Entry{std::move(value), false});
  // Handed over only after a successful open; each earlier return leaves database_ null, which is
  // what memory-only mode means to Save and Tick.
  database_ = std::move(database);
  return true;
}

void SettingsStore::Close() {
  if (database_ != nullptr) {
    // This is the last attempt: the map and the pending marks are cleared below whether or not it
    // succeeds.
    if (dirty_ && !Save()) {
      Log::Error("Settings store '{}' closed with changes that could not be written", path_.string());
    }
    database_->Close();
    database_.reset();
  }
  values_.clear();
  deleted_.clear();
  clearFile_ = false;
  dirty_ = false;
  failing_ = false;
  flushedSinceTick_ = false;
  lastFlushTime_ = neverFlushed;
}

bool SettingsStore::IsOpen() const { return database_ != nullptr && database_->IsOpen(); }

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  return Read(values_, key, defaultValue);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  return Read(values_, key, defaultValue);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const auto* value = std::get_if<std::string>(&it->second.value);
  return value != nullptr ? *value : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Keeps a key out of deleted_ while it is in values_, so a flush never both erases and writes the
// same key.
void SettingsStore::Set(std::string_view key, SettingValue&& value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), Entry{std::move(value), false}).first;
  } else if (Same(it->second.value, value)) {
    // An equal value leaves the entry's dirty mark as it is, so an earlier change still waiting
    // for a flush is not forgotten.
    return;
  } else {
    it->second.value = std::move(value);
  }
  it->second.dirty = true;
  dirty_ = true;
  if (auto deleted = deleted_.find(key); deleted != deleted_.end()) deleted_.erase(deleted);
}

void SettingsStore::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
    deleted_.emplace(key);
    dirty_ = true;
  }
  // Runs even when the key was unknown, and so also writes any other pending changes.
  Save();
}

void SettingsStore::DeleteAll() {
  values_.clear();
  // Single erasures are covered by the wipe. Dirty is set even if the map was empty, so the file
  // is cleared in any case.
  deleted_.clear();
  clearFile_ = true;
  dirty_ = true;
  Save();
}

bool SettingsStore::Save() {
  if (!IsOpen()) return false;
  if (!dirty_) return true;
  // Save has no clock reading, so it leaves this mark for the next Tick to restart the interval.
  // It is set before the outcome is known, so a failed Save delays the retry too.
  flushedSinceTick_ = true;
  return Flush();
}

void SettingsStore::Tick(double realtimeSeconds) {
  // With a Save between the Ticks at 10.00 and 10.02, the interval counts from 10.02 and the next
  // timed flush is due at 11.02.
  if (flushedSinceTick_) {
    flushedSinceTick_ = false;
    lastFlushTime_ = realtimeSeconds;
  }
  if (!dirty_ || database_ == nullptr) return;
  const double sinceFlush = realtimeSeconds - lastFlushTime_;
  if (sinceFlush < flushIntervalSeconds && sinceFlush >= 0) return;  // a clock that went back flushes at once
  // Stamped before the flush and regardless of its result, so a failing file is retried once per
  // interval and not every frame.
  lastFlushTime_ = realtimeSeconds;
  Flush();
}

// Needs a non-null database_, which both callers check. The first failing call turns ok false and
// skips all later writes.
bool SettingsStore::Flush() {
  SettingsDatabase& db = *database_;
  // The wipe has to come first, or it would remove rows written in the same transaction.
  bool ok = db.Begin() && (!clearFile_ || db.EraseAll());
  for (auto it = deleted_.begin(); ok && it != deleted_.end(); ++it) ok = db.Erase(*it);
  for (auto it = values_.begin(); ok && it != values_.end(); ++it) {
    // Writing only dirty entries is enough even after a wipe: DeleteAll emptied the map, so
    // whatever it holds now was set since and is still dirty.
    if (it->second.dirty) ok = db.Upsert(it->first, it->second.value);
  }
  ok = ok && db.Commit();
  if (!ok) {
    db.Rollback();
    if (!failing_) {
      Log::Error("Settings store cannot write '{}' ({}); keeping the values in memory and retrying", path_.string(),
                 db.LastError());
      failing_ = true;
    }
    return false;
  }
  // Marks are dropped only after the commit; a failed flush keeps them all, so the retry repeats
  // the whole batch.
  for (auto& [key, entry] : values_) entry.dirty = false;
  deleted_.clear();
  clearFile_ = false;
  dirty_ = false;
  if (failing_) {
    Log::Info("Settings store wrote '{}' again", path_.string());
    failing_ = false;
  }
  return true;
}

}  // namespace engine
