#pragma once
// The SQLite file behind SettingsStore: opening with damage checks, loading every row, and writing changes in one
// transaction. Tells damage (the file must be moved aside) from trouble that is not the file's fault (locked,
// no permission, disk full), which must never cost the player the file.
//
// Table settings(key TEXT PRIMARY KEY, type INTEGER, value): type 0 int32 (INTEGER), 1 float32 (REAL; NULL
// stands for NaN, which SQLite cannot store), 2 string (TEXT). PRAGMA user_version is the schema version.
// WAL journal with synchronous=NORMAL: a committed flush survives a crash of the game; closing checkpoints.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/SettingValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsDatabase {
 public:
  enum class OpenStatus : std::uint8_t { Ok, Damaged, Failed };
  struct OpenResult {
    OpenStatus status = OpenStatus::Failed;
    std::string message;  // why, when not Ok
  };
  using Rows = std::vector<std::pair<std::string, SettingValue>>;

  SettingsDatabase() = default;
  ~SettingsDatabase();
  SettingsDatabase(const SettingsDatabase&) = delete;
  SettingsDatabase& operator=(const SettingsDatabase&) = delete;

  // Opens (creating the file and schema when missing) and loads every row into `rows`. After anything but Ok the
  // database is closed again.
  OpenResult Open(const std::filesystem::path& path, Rows& rows);
  void Close();
  [[nodiscard]] bool IsOpen() const { return db_ != nullptr; }

  // One write transaction. Any failing call leaves the file as it was before Begin once Rollback has run; the
  // reason is in LastError().
  bool Begin();
  bool Upsert(std::string_view key, const SettingValue& value);
  bool Erase(std::string_view key);
  bool EraseAll();
  bool Commit();
  void Rollback();
  [[nodiscard]] const std::string& LastError() const { return lastError_; }

  // A moved-aside database takes its journal with it (a leftover journal must never be replayed into the fresh
  // file) and drops its shared-memory index.
  static void MoveCompanions(const std::filesystem::path& from, const std::filesystem::path& to);

 private:
  OpenResult OpenChecked(const std::filesystem::path& path, Rows& rows);
  OpenResult Failure(int code, std::string_view doing);
  bool Step(sqlite3_stmt* statement, std::string_view doing);
  bool Exec(const char* sql, std::string_view doing);
  void Finalize();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  std::string lastError_;
};

}  // namespace engine
