/*
 * Keeps typed settings in an SQLite file. Open checks the file, reads the rows into memory and
 * prepares the write statements, and its result tells a damaged file from one that merely could
 * not be used. Writes then run between Begin and Commit, with Rollback after a failure, and share
 * the prepared statements through Step. A failed write leaves its reason in lastError_.
 */
#include "engine/store/SettingsDatabase.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Must match the user_version that createSchema writes, or a new file would be refused at its next
// opening.
constexpr int schemaVersion = 1;
constexpr int busyTimeoutMs = 50;  // only another process holding the file can make us wait
// These numbers are stored in the file and are also the positions of the alternatives in
// SettingValue, because Upsert writes value.index(). Reordering the variant would make existing
// rows unreadable.
constexpr int typeInt = 0;
constexpr int typeFloat = 1;
constexpr int typeString = 2;

// The value column has no declared type, so SQLite keeps the class a value was bound with: a float
// 2.0 stays REAL, which ReadRow insists on, instead of becoming the integer 2. The version is set
// in the same transaction as the table, so neither exists without the other.
constexpr const char* createSchema =
    "BEGIN;"
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK (type IN (0, 1, 2)), value)"
    " WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// The low byte is the primary code. Read errors are compared by their full extended code, so that
// other I/O errors, such as a failed write, do not count as damage.
bool IsDamage(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT: return true;
    default: return code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ;
  }
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : code_(sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr)) {}
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  [[nodiscard]] int Prepared() const { return code_; }
  [[nodiscard]] sqlite3_stmt* Get() const { return statement_; }
  int Step() { return sqlite3_step(statement_); }

 private:
  // Declared before code_ because members are initialised in this order: the other way round, the
  // null would overwrite the statement that sqlite3_prepare_v2 had just stored.
  sqlite3_stmt* statement_ = nullptr;
  int code_;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
  // The byte count is asked for after the text, so that it measures the same UTF-8 form; using it
  // keeps embedded zero bytes.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text == nullptr ? std::string()
                         : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// False, with `problem` saying why, for a row that cannot have been written by us.
bool ReadRow(sqlite3_stmt* row, std::pair<std::string, SettingValue>& out, std::string& problem) {
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
    problem = "a row without a text key and an integer type";
    return false;
  }
  out.first = ColumnText(row, 0);
  // Taken before the value is read, since a read that converts leaves the column's type undefined.
  const int valueType = sqlite3_column_type(row, 2);
  switch (sqlite3_column_int64(row, 1)) {
    case typeInt: {
      const sqlite3_int64 value = sqlite3_column_int64(row, 2);
      if (valueType == SQLITE_INTEGER && value >= INT32_MIN && value <= INT32_MAX) {
        out.second = static_cast<std::int32_t>(value);
        return true;
      }
      break;
    }
    case typeFloat: {
      // Upsert stores NaN as NULL.
      if (valueType == SQLITE_NULL) {
        out.second = std::numeric_limits<float>::quiet_NaN();
        return true;
      }
      const double value = sqlite3_column_double(row, 2);
      // Infinity passes, but a finite double beyond FLT_MAX does not fit a float and casting it
      // would be undefined.
      if (valueType == SQLITE_FLOAT && !(std::isfinite(value) && std::fabs(value) > FLT_MAX)) {
        out.second = static_cast<float>(value);
        return true;
      }
      break;
    }
    case typeString:
      if (valueType == SQLITE_TEXT) {
        out.second = ColumnText(row, 2);
        return true;
      }
      break;
    default: break;
  }
  problem = "an invalid value for key '" + out.first + "'";
  return false;
}

}  // namespace

SettingsDatabase::~SettingsDatabase() { Close(); }

SettingsDatabase::OpenResult SettingsDatabase::Open(const std::filesystem::path& path, Rows& rows) {
  Close();
  rows.clear();
  OpenResult result = OpenChecked(path, rows);
  // OpenChecked may return with some rows read and the handle still open, so any outcome but Ok is
  // cleaned up here.
  if (result.status != OpenStatus::Ok) {
    Close();
    rows.clear();
  }
  return result;
}

SettingsDatabase::OpenResult SettingsDatabase::Failure(int code, std::string_view doing) {
  // The handle is null if SQLite could not allocate it. The message is copied into the result, so
  // it outlives the Close that follows in Open.
  const char* message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  return {IsDamage(code) ? OpenStatus::Damaged : OpenStatus::Failed, fmt::format("{}: {}", doing, message)};
}

SettingsDatabase::OpenResult SettingsDatabase::OpenChecked(const std::filesystem::path& path, Rows& rows) {
  int code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) return Failure(code, "opening");
  // IsDamage relies on extended codes to recognise read errors.
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busyTimeoutMs);

  // Everything that only reads comes first, so a file that turns out to be damaged is moved aside unchanged.
  {
    Statement check(db_, "PRAGMA integrity_check(1)");
    if (check.Prepared() != SQLITE_OK) return Failure(check.Prepared(), "checking integrity");
    code = check.Step();
    if (code != SQLITE_ROW) return Failure(code, "checking integrity");
    std::string verdict = ColumnText(check.Get(), 0);
    if (verdict != "ok") return {OpenStatus::Damaged, "integrity check: " + verdict};
  }
  int version = 0;
  int tables = 0;
  {
    Statement query(db_, "SELECT (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_master)");
    if (query.Prepared() != SQLITE_OK) return Failure(query.Prepared(), "reading the schema");
    code = query.Step();
    if (code != SQLITE_ROW) return Failure(code, "reading the schema");
    version = sqlite3_column_int(query.Get(), 0);
    tables = sqlite3_column_int(query.Get(), 1);
  }
  // A new or empty file has version 0 and no tables. Version 0 with tables present is reported as
  // damaged.
  const bool fresh = version == 0 && tables == 0;
  if (!fresh && version != schemaVersion) {
    return {OpenStatus::Damaged, fmt::format("schema version {} where {} was expected", version, schemaVersion)};
  }

  if (!fresh) {
    Statement select(db_, "SELECT key, type, value FROM settings");
    if (select.Prepared() != SQLITE_OK) {
      OpenResult result = Failure(select.Prepared(), "reading the settings");
      if ((select.Prepared() & 0xff) == SQLITE_ERROR) result.status = OpenStatus::Damaged;  // missing table/column
      return result;
    }
    std::pair<std::string, SettingValue> row;
    std::string problem;
    while ((code = select.Step()) == SQLITE_ROW) {
      if (!ReadRow(select.Get(), row, problem)) return {OpenStatus::Damaged, "the settings table holds " + problem};
      rows.push_back(std::move(row));
    }
    if (code != SQLITE_DONE) return Failure(code, "reading the settings");
  }

  std::string journal;
  {
    Statement mode(db_, "PRAGMA journal_mode = WAL");
    if (mode.Prepared() != SQLITE_OK) return Failure(mode.Prepared(), "choosing the journal");
    code = mode.Step();
    if (code != SQLITE_ROW) return Failure(code, "choosing the journal");
    journal = ColumnText(mode.Get(), 0);
  }
  // Where WAL is unavailable the rollback journal needs FULL to keep a committed flush.
  if (!Exec(journal == "wal" ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL", "setting up")) {
    return {OpenStatus::Failed, lastError_};
  }
  if (fresh && sqlite3_exec(db_, createSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    // The message is taken before ROLLBACK, which would replace it.
    OpenResult result = Failure(sqlite3_extended_errcode(db_), "creating the schema");
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
  }

  struct Prepared {
    sqlite3_stmt** statement;
    const char* sql;
  };
  const Prepared statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)"},
      {&erase_, "DELETE FROM settings WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM settings"},
  };
  // Compiled last, because the statements need the settings table to exist.
  for (const Prepared& p : statements) {
    code = sqlite3_prepare_v3(db_, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.statement, nullptr);
    if (code != SQLITE_OK) return {OpenStatus::Failed, fmt::format("preparing: {}", sqlite3_errmsg(db_))};
  }
  return {OpenStatus::Ok, {}};
}

bool SettingsDatabase::Exec(const char* sql, std::string_view doing) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  lastError_ = fmt::format("{}: {}", doing, sqlite3_errmsg(db_));
  return false;
}

// Runs a statement that returns no rows of interest and makes it ready for reuse. The bindings are
// cleared because Upsert and Erase bind the caller's memory with SQLITE_STATIC, which SQLite does
// not copy and which may be gone after the call.
bool SettingsDatabase::Step(sqlite3_stmt* statement, std::string_view doing) {
  const int code = sqlite3_step(statement);
  const bool ok = code == SQLITE_DONE || code == SQLITE_ROW;
  if (!ok) lastError_ = fmt::format("{}: {}", doing, sqlite3_errmsg(db_));
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return ok;
}

// BEGIN IMMEDIATE takes the write lock here, so a competing writer is met before any change and
// not halfway. Upsert, Erase, EraseAll and Commit do not check for an open database and count on a
// Begin that succeeded.
bool SettingsDatabase::Begin() {
  if (db_ == nullptr) {
    lastError_ = "the database is not open";
    return false;
  }
  return Step(begin_, "starting a transaction");
}

bool SettingsDatabase::Upsert(std::string_view key, const SettingValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  // SQLite takes these lengths as int, so a longer text would not survive the casts below.
  if (key.size() > INT_MAX || (text != nullptr && text->size() > INT_MAX)) {
    lastError_ = fmt::format("the value of '{}' is too long", key.substr(0, 64));
    return false;
  }
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
  if (const auto* integer = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(upsert_, 3, *integer);
  } else if (const auto* real = std::get_if<float>(&value)) {
    if (std::isnan(*real)) {
      sqlite3_bind_null(upsert_, 3);
    } else {
      sqlite3_bind_double(upsert_, 3, static_cast<double>(*real));
    }
  } else {
    sqlite3_bind_text(upsert_, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
  }
  return Step(upsert_, "writing a setting");
}

bool SettingsDatabase::Erase(std::string_view key) {
  // Deleting a key that is not there also succeeds.
  sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return Step(erase_, "deleting a setting");
}

bool SettingsDatabase::EraseAll() { return Step(eraseAll_, "deleting all settings"); }

// A commit that fails because the file is busy leaves the transaction open for Rollback to end.
bool SettingsDatabase::Commit() { return Step(commit_, "committing"); }

void SettingsDatabase::Rollback() {
  // Autocommit is 0 only inside a transaction, and SQLite may have ended it by itself after a
  // serious error. The first failure's reason is set aside so that rolling back does not replace
  // it.
  if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) {
    std::string reason = std::move(lastError_);
    Step(rollback_, "rolling back");
    lastError_ = std::move(reason);
  }
}

// Close calls this first, because sqlite3_close refuses while statements remain. Finalizing a null
// pointer does nothing, so repeated calls are fine.
void SettingsDatabase::Finalize() {
  for (sqlite3_stmt** statement : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
}

void SettingsDatabase::Close() {
  Finalize();
  if (db_ == nullptr) return;
  // Folds the WAL back into the main file so the folder holds one self-contained database between runs.
  sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
  db_ = nullptr;
}

// SQLite finds these files by name beside the database, so one left behind could be applied to a
// new database at the old path. That is why a companion that cannot be renamed is removed.
void SettingsDatabase::MoveCompanions(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  for (const char* suffix : {"-wal", "-journal"}) {
    std::filesystem::path companion = from.string() + suffix;
    if (!std::filesystem::exists(companion, error)) continue;
    std::filesystem::rename(companion, to.string() + suffix, error);
    if (error) {
      Log::Warning("Could not keep '{}' beside the damaged settings: {}", companion.string(), error.message());
      std::filesystem::remove(companion, error);
    }
  }
  // This file only indexes the WAL and SQLite rebuilds it, so it is not worth keeping.
  std::filesystem::remove(from.string() + "-shm", error);
}

}  // namespace engine
